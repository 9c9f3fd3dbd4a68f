/*
 * Builds the paths of downloaded creatives and reads and writes their bytes. SafeName turns a
 * package name into a plain file name, the path methods put it under the data folder, and Write
 * checks the finished path once more with IsInside before touching a file. Failures come back as
 * false, with Write logging them as well.
 */
#include "game/services/PromotionCache.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "game/util/Helper.h"

namespace fs = std::filesystem;

namespace {

std::string Hex(size_t v) {
  char buf[32];
  // Pads with zeros to at least 16 digits, so short values give suffixes of a steady length.
  std::snprintf(buf, sizeof buf, "%016zx", v);
  return buf;
}

}  // namespace

fs::path PromotionCache::ImageFolder() { return eng::Application::persistentDataPath() / "AppPromotion" / "Image"; }
fs::path PromotionCache::VideoFolder() { return eng::Application::persistentDataPath() / "AppPromotion" / "Video"; }

std::string PromotionCache::SafeName(const std::string& packageName) {
  std::string out;
  bool changed = packageName.empty();
  for (unsigned char c : packageName) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    out.push_back(plain ? static_cast<char>(c) : '_');
    changed |= !plain;
  }
  if (!out.empty() && out.front() == '.') {
    out.front() = '_';  // no hidden files, no "." or ".."
    changed = true;
  }
  if (out.size() > kMaxNameLength) {
    out.resize(kMaxNameLength);
    changed = true;
  }
  // The hash is taken from the original name, so two names that clean up to the same text still
  // get different suffixes unless their hashes collide. "com.a b" becomes "com.a_b-" plus the hex
  // digits, and a cut name ends up at 96 + 1 + 16 = 113 characters with a 64-bit hash.
  if (changed) out += "-" + Hex(std::hash<std::string>{}(packageName));
  return out;
}

fs::path PromotionCache::ImagePath(const PromotionConfig& config) {
  return ImageFolder() / (SafeName(config.PackageName) + "_" + std::to_string(config.Id));
}

fs::path PromotionCache::VideoPath(const PromotionConfig& config) {
  // No id in the name, unlike images: a package has one video file, and a new video replaces the
  // old.
  return VideoFolder() / (SafeName(config.PackageName) + ".mp4");
}

std::string PromotionCache::VersionKey(const PromotionConfig& config) {
  return std::string(Helper::KeyNimbusPromoVersionPrefix) + config.PackageName;
}

bool PromotionCache::IsInside(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(path, ec);
  if (ec) return false;
  fs::path f = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  // Compares whole path components, not characters, so a sibling named "Image2" doesn't count as
  // inside "Image". The folder must be used up with something left of the path, which rules out
  // the folder itself.
  auto [fEnd, pIt] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
  return fEnd == f.end() && pIt != p.end();
}

bool PromotionCache::Write(const fs::path& path, std::span<const unsigned char> bytes, const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    eng::Debug::LogError("AppPromotion: cannot make the creative folder " + folder.filename().string());
    return false;
  }
  if (!IsInside(path, folder)) {
    eng::Debug::LogError("AppPromotion: refusing to write a creative outside its folder");
    return false;
  }
  // The temporary file sits beside its target, so the rename stays within one folder and needs no
  // copying.
  fs::path tmp = path;
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches errors that only show up then,
    // such as a full disk.
    out.close();
    if (!out) {
      fs::remove(tmp, ec);
      eng::Debug::LogError("AppPromotion: cannot write the creative " + path.filename().string());
      return false;
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    eng::Debug::LogError("AppPromotion: cannot replace the creative " + path.filename().string());
    return false;
  }
  return true;
}

bool PromotionCache::Read(const fs::path& path, std::string& bytes, size_t maxBytes) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  // The size is checked before anything is loaded, which keeps an oversized file out of memory; a
  // missing file also ends here through `ec`.
  if (ec || size > maxBytes) return false;
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return static_cast<bool>(in) || in.eof();
}
