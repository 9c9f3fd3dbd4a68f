// Writes the equipment art into content/textures: skin textures, faces and numbers, the item
// icons (hats, masks and pets photographed from their models, skins as swatches), gold, keys,
// the video badge and the shop cells. Rerunning gives the same files.
//
//   stretchy-icongen <content dir> [--sheet FILE]   (--sheet also lays every icon out on one page)
#include <sys/personality.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/ApplicationSettings.h"
#include "engine/runtime/Debug.h"
#include "engine/render/Texture2D.h"
#include "tools/icongen/Badges.h"
#include "tools/icongen/ModelIcons.h"
#include "tools/icongen/SkinTextures.h"

namespace fs = std::filesystem;
using namespace icongen;

namespace {

constexpr int kIconSize = 192;
constexpr int kHats = 18, kMasks = 6, kPets = 6;

bool Save(const Canvas& c, const fs::path& file) {
  fs::create_directories(file.parent_path());
  if (c.WritePNG(file.string())) return true;
  std::fprintf(stderr, "icongen: could not write %s\n", file.c_str());
  return false;
}

bool WriteDrawnArt(const fs::path& tex) {
  bool ok = true;
  for (int i = 0; i < kSkinCount; ++i) {
    ok &= Save(SkinTexture(i), tex / "skins" / ("skin_" + std::to_string(i) + ".png"));
    ok &= Save(SkinIcon(i, kIconSize), tex / "icons" / ("skin_" + std::to_string(i) + ".png"));
  }
  for (int d = 0; d < 10; ++d) ok &= Save(NumberTexture(d, 64), tex / "skins" / ("number_" + std::to_string(d) + ".png"));
  const Face faces[] = {Face::Smile, Face::Grin, Face::Calm};
  for (int i = 0; i < 3; ++i) ok &= Save(FaceTexture(faces[i], 128), tex / "skins" / ("face_" + std::to_string(i) + ".png"));
  ok &= Save(FaceTexture(Face::Win, 128), tex / "skins" / "face_win.png");
  ok &= Save(FaceTexture(Face::Lose, 128), tex / "skins" / "face_lose.png");
  ok &= Save(GoldIcon(kIconSize), tex / "icons" / "gold.png");
  ok &= Save(KeyIcon(kIconSize, true), tex / "icons" / "key.png");
  ok &= Save(KeyIcon(kIconSize, false), tex / "icons" / "key_empty.png");
  ok &= Save(VideoBadge(kIconSize), tex / "icons" / "video.png");
  ok &= Save(ShopCell(kIconSize * 2, false), tex / "icons" / "cell.png");
  ok &= Save(ShopCell(kIconSize * 2, true), tex / "icons" / "cell_selected.png");
  ok &= Save(ShopTabSprite(240, 100, true), tex / "icons" / "tab_active.png");
  ok &= Save(ShopTabSprite(240, 100, false), tex / "icons" / "tab_inactive.png");
  ok &= Save(PageDot(48, true), tex / "icons" / "dot_current.png");
  ok &= Save(PageDot(48, false), tex / "icons" / "dot_other.png");
  return ok;
}

bool WriteModelIcons(const fs::path& tex) {
  ModelIcons shots(kIconSize);
  bool ok = true;
  auto shoot = [&](const char* kind, int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = std::string(kind) + "_" + std::to_string(i);
      auto icon = shots.Shoot("templates/equipment/" + name + ".json");
      ok &= icon && Save(*icon, tex / "icons" / (name + ".png"));
    }
  };
  shoot("hat", kHats);
  shoot("mask", kMasks);
  shoot("pet", kPets);
  return ok;
}

// Every icon on one page over the shop's purple, to judge them together.
bool WriteSheet(const fs::path& icons, const fs::path& out) {
  std::vector<std::string> names;
  for (const char* kind : {"hat", "mask", "pet", "skin"})
    for (int i = 0; fs::exists(icons / (std::string(kind) + "_" + std::to_string(i) + ".png")); ++i)
      names.push_back(std::string(kind) + "_" + std::to_string(i) + ".png");
  for (const char* extra : {"gold.png", "key.png", "key_empty.png", "video.png"}) names.push_back(extra);
  const int cols = 10, rows = static_cast<int>(names.size() + cols - 1) / cols;
  Canvas sheet(cols * kIconSize, rows * kIconSize, {0.45f, 0.4f, 0.6f, 1});
  for (size_t n = 0; n < names.size(); ++n) {
    auto tex = eng::Texture2D::LoadFromFile((icons / names[n]).string());
    const int ox = static_cast<int>(n % cols) * kIconSize, oy = static_cast<int>(n / cols) * kIconSize;
    for (int y = 0; y < std::min(tex->height(), kIconSize); ++y)
      for (int x = 0; x < std::min(tex->width(), kIconSize); ++x)
        sheet.Blend(ox + x, oy + y, tex->GetPixel(x, tex->height() - 1 - y), 1.0f);
  }
  return Save(sheet, out);
}

}  // namespace

// The renderer orders equal draws by address; with a fixed address layout a rerun draws (and
// writes) exactly the same pictures.
void RunWithFixedAddresses(char** argv) {
  const int current = personality(0xffffffff);
  if (current == -1 || (current & ADDR_NO_RANDOMIZE)) return;
  if (personality(static_cast<unsigned long>(current) | ADDR_NO_RANDOMIZE) == -1) return;
  execv("/proc/self/exe", argv);  // only returns when it failed; then go on as we are
}

int main(int argc, char** argv) {
  // llvmpipe's raster threads allocate beside ours: drawn on one thread, nothing of the run
  // depends on their timing.
  setenv("LP_NUM_THREADS", "0", 1);
  RunWithFixedAddresses(argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: stretchy-icongen <content dir>\n");
    return 2;
  }
  const fs::path content = fs::absolute(argv[1]);
  eng::ApplicationSettings settings;
  settings.productName = "Stretchy";
  settings.contentPath = content;
  settings.persistentDataPath = fs::temp_directory_path() / "stretchy-icongen";
  eng::Application::Configure(settings);
  eng::Application::SetHeadless(true);
  eng::Debug::SetEnabled(true);
  bool ok = WriteDrawnArt(content / "textures");
  ok &= WriteModelIcons(content / "textures");
  if (argc >= 4 && std::string(argv[2]) == "--sheet") ok &= WriteSheet(content / "textures" / "icons", argv[3]);
  std::printf("icongen: %s\n", ok ? "art written" : "some art could not be made");
  return ok ? 0 : 1;
}
