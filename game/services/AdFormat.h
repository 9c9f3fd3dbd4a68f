#pragma once
// Ad formats whose revenue is collected separately; the name is part of the stored keys.
enum class AdFormat { interstitial = 0, video_rewarded = 1, banner = 2 };

inline const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::interstitial: return "interstitial";
    case AdFormat::video_rewarded: return "video_rewarded";
    case AdFormat::banner: return "banner";
  }
  return "interstitial";
}
