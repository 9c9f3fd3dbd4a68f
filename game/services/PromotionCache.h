#pragma once
// Where cross-promotion creatives are kept: <data>/AppPromotion/Image/<name>_<id> and
// <data>/AppPromotion/Video/<name>.mp4, with <name> made from the offered game's package name.
//
// The package name and id come from a server, so the file name is built to stay a plain name
// inside its folder: only letters, digits, '.', '-' and '_' survive; anything else, a leading
// dot, or an over-long name is replaced and the original's hash appended, so two different
// package names never share a file. Writes go to a temporary file first and replace the old one
// only when complete: a failed write leaves the previous creative as it was.
#include <filesystem>
#include <span>
#include <string>

#include "game/services/PromotionConfig.h"

class PromotionCache {
 public:
  static constexpr size_t kMaxNameLength = 96;

  static std::filesystem::path ImageFolder();
  static std::filesystem::path VideoFolder();
  static std::filesystem::path ImagePath(const PromotionConfig& config);
  static std::filesystem::path VideoPath(const PromotionConfig& config);
  // The stored-version key of a package ("NimbusPromoVersion_" + package name).
  static std::string VersionKey(const PromotionConfig& config);

  static std::string SafeName(const std::string& packageName);
  // True when `path` lies inside `folder` (after resolving "." and ".." and links).
  static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

  // Creates `folder` as needed; false (logged) when `path` is not inside it or the bytes could
  // not be written.
  static bool Write(const std::filesystem::path& path, std::span<const unsigned char> bytes,
                    const std::filesystem::path& folder);
  static bool Read(const std::filesystem::path& path, std::string& bytes, size_t maxBytes);
};
