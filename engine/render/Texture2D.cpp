/*
 * Keeps pixels in CPU memory and mirrors them to the GPU when drawn. Loading, filling and resizing
 * rewrite pixels_ and raise version_ through Touch; Prepare compares that number with the one
 * stored in gpu_ and uploads again when they differ. Rows are stored bottom first, so decoding and
 * PNG encoding flip them. stb_image does the file format work, and its functions are compiled
 * privately into this translation unit.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/runtime/Debug.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format) {
  // Widening to size_t before multiplying keeps large dimensions from overflowing int.
  pixels_.assign(static_cast<size_t>(width_) * height_ * Bpp(), 0);
}

// The GPU copy is released only if a device is current and it owns the slot; an id left from
// another device could name something else on this one.
Texture2D::~Texture2D() {
  RenderDevice* device = RenderDevice::Current();
  if (device && device->Owns(gpu_)) device->DestroyTexture(gpu_.id);
}

// ============================================================ loading

std::shared_ptr<Texture2D> Texture2D::MakePlaceholder(std::string_view name) {
  auto t = std::make_shared<Texture2D>(4, 4);
  t->Fill(Color::magenta());
  t->SetName(name);
  // Point filtering keeps Prepare from asking for linear sampling.
  t->SetFilterMode(FilterMode::Point);
  t->placeholder_ = true;
  return t;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& fileName) {
  const std::filesystem::path path(fileName);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("RENDER: texture file '" + path.string() + "' is missing; using a magenta placeholder");
    return MakePlaceholder(path.stem().string());
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadFromMemory(bytes, path.string());
}

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(std::span<const uint8_t> bytes, std::string_view name) {
  auto t = std::make_shared<Texture2D>(1, 1);
  // The name is the file stem, so "art/rock.png" becomes "rock".
  t->SetName(std::filesystem::path(name).stem().string());
  if (!t->LoadImage(bytes)) {
    Debug::LogError("RENDER: texture '" + std::string(name) + "' could not be decoded (" +
                    (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + "); using a magenta placeholder");
    return MakePlaceholder(t->name());
  }
  return t;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  // stb_image takes the length as an int, so larger input is refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
  int w = 0, h = 0, n = 0;
  // Flipped so row 0 is the bottom, as UV space is.
  stbi_set_flip_vertically_on_load_thread(1);
  // The final 4 asks for RGBA output whatever channels the source has, which is why an Alpha8
  // texture turns into RGBA32 here.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
  // The flip setting outlives the call, so it is reset for later loads on this thread. Members
  // change only after the decode has succeeded.
  stbi_set_flip_vertically_on_load_thread(0);
  if (!data) return false;
  width_ = w;
  height_ = h;
  format_ = TextureFormat::RGBA32;
  pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  placeholder_ = false;
  Touch();
  return true;
}

namespace {
// Write callback for stb: context is the output vector, and each chunk goes on its end.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* p = static_cast<uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  // PNG rows run top-down; ours run bottom-up.
  std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // Reading through GetPixel also handles Alpha8, which is exported as white with its coverage
      // as alpha.
      Color32 c(GetPixel(x, y));
      // With height 4, y = 0 lands in output row 3 and y = 3 in row 0.
      uint8_t* p = &rgba[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  std::vector<uint8_t> out;
  stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, rgba.data(), width_ * 4);
  return out;
}

bool Texture2D::WritePNG(const std::string& fileName, int width, int height, std::span<const uint8_t> rgba) {
  const std::filesystem::path path(fileName);
  // A longer buffer is accepted and its tail ignored. Rows are not flipped here, so rawData(),
  // which starts at the bottom, would come out upside down.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    Debug::LogError("RENDER: no pixels to write to '" + path.string() + "'");
    return false;
  }
  std::error_code ec;
  // An error here is not reported by itself; if the directory is still absent, the write below
  // fails and logs.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
    Debug::LogError("RENDER: could not write the PNG '" + path.string() + "'");
    return false;
  }
  return true;
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
  static std::shared_ptr<Texture2D> t = [] {
    auto w = std::make_shared<Texture2D>(4, 4);
    w->Fill(Color::white());
    w->SetName("white");
    return w;
  }();
  return t;
}

std::shared_ptr<Texture2D> Texture2D::blackTexture() {
  static std::shared_ptr<Texture2D> t = [] {
    auto b = std::make_shared<Texture2D>(4, 4);
    b->Fill(Color::black());
    b->SetName("black");
    return b;
  }();
  return t;
}

// ============================================================ pixels

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * Bpp()];
  if (format_ == TextureFormat::Alpha8) return {1.0f, 1.0f, 1.0f, p[0] / 255.0f};
  return Color32(p[0], p[1], p[2], p[3]).ToColor();
}

// Writes outside the image are dropped, whereas GetPixel clamps to the nearest edge. The version
// is left alone so that many writes can share one upload.
void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * Bpp()];
  Color32 b(c);
  if (format_ == TextureFormat::Alpha8) {
    p[0] = b.a;
    return;
  }
  p[0] = b.r, p[1] = b.g, p[2] = b.b, p[3] = b.a;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an even
  // mix of pixels 1 and 2. At u = 0, fx = -0.5 and floor gives -1, which GetPixel clamps to pixel
  // 0. The wrap mode plays no part.
  float fx = std::clamp(u, 0.0f, 1.0f) * width_ - 0.5f, fy = std::clamp(v, 0.0f, 1.0f) * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(a, b, ty);
}

// Old contents are cleared, not scaled or cropped; the format stays.
void Texture2D::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(static_cast<size_t>(width_) * height_ * Bpp(), 0);
  Touch();
}

void Texture2D::Fill(Color c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
  Touch();
}

uint32_t Texture2D::Prepare(RenderDevice& device) const {
  if (device.Owns(gpu_) && gpu_.version == version_) return gpu_.id;
  // A stale copy is replaced as a whole, because size, format, filter or wrap may have changed as
  // well as pixels. The id can therefore differ between calls and should be fetched again for each
  // use.
  if (device.Owns(gpu_)) device.DestroyTexture(gpu_.id);
  bool linear = filter_ == FilterMode::Bilinear;
  uint32_t id = device.CreateTexture(width_, height_, format_, pixels_.data(), linear,
                                     wrap_ == TextureWrapMode::Repeat, linear && format_ == TextureFormat::RGBA32);
  gpu_ = GpuSlot{device.serial(), id, version_};
  return id;
}

}  // namespace eng
