#pragma once
// A 2D image in memory with a GPU copy made on first draw. PNG (and anything else stb_image
// reads) loads from files or bytes; a file that is missing or broken gives a magenta placeholder
// and a "RENDER: ..." error, so a bad asset shows on screen and the game goes on.
// Alpha8 textures hold coverage only (glyph atlases, masks) and sample as white with that alpha.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderDevice.h"

namespace eng {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
 public:
  // A blank (transparent black) texture; width and height are at least 1.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;
  ~Texture2D();

  // Never null: a failure logs and returns a new magenta placeholder named after the file.
  // Paths are taken as strings (a std::filesystem::path converts) to keep <filesystem> out of here.
  static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
  static std::shared_ptr<Texture2D> LoadFromMemory(std::span<const uint8_t> bytes, std::string_view name);
  // Shared 4x4 textures: white (the default of texture slots), black, and the placeholder.
  static std::shared_ptr<Texture2D> whiteTexture();
  static std::shared_ptr<Texture2D> blackTexture();
  static std::shared_ptr<Texture2D> MakePlaceholder(std::string_view name);

  // Replaces size and pixels from encoded bytes (PNG, JPEG, ...). False and unchanged on failure.
  bool LoadImage(std::span<const uint8_t> bytes);
  std::vector<uint8_t> EncodeToPNG() const;
  // Writes RGBA8 rows (top row first) as PNG; false (and an error) when it cannot.
  static bool WritePNG(const std::string& path, int width, int height, std::span<const uint8_t> rgba);

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool isPlaceholder() const { return placeholder_; }

  FilterMode filterMode() const { return filter_; }
  void SetFilterMode(FilterMode f) { filter_ = f; Touch(); }
  TextureWrapMode wrapMode() const { return wrap_; }
  void SetWrapMode(TextureWrapMode w) { wrap_ = w; Touch(); }

  // ---- pixels (origin bottom-left, like UV space) ----
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Bilinear sample at uv in 0..1 (clamped).
  Color GetPixelBilinear(float u, float v) const;
  // Raw bytes: 4 per pixel (RGBA32) or 1 (Alpha8), bottom row first.
  std::span<const uint8_t> rawData() const { return pixels_; }
  std::span<uint8_t> rawData() { return pixels_; }
  void Resize(int width, int height);
  void Fill(Color c);
  // Changes made through SetPixel or rawData reach the GPU after Apply.
  void Apply() { Touch(); }

  uint32_t Prepare(RenderDevice& device) const;

 private:
  void Touch() { ++version_; }
  size_t Bpp() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }

  std::string name_ = "Texture";
  int width_;
  int height_;
  TextureFormat format_;
  std::vector<uint8_t> pixels_;
  FilterMode filter_ = FilterMode::Bilinear;
  TextureWrapMode wrap_ = TextureWrapMode::Repeat;
  bool placeholder_ = false;
  uint32_t version_ = 1;
  mutable GpuSlot gpu_;
};

}  // namespace eng
