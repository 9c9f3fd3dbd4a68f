/*
 * Builds a whole WAV image in memory, header first and then 16-bit samples, which WriteWav puts on
 * disk in one write.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {
namespace {
// Low byte first, as RIFF needs: 16000 in 4 bytes becomes 80 3E 00 00.
void Put(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

std::string WavBytes(const Buffer& samples, int rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size omits its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data
  // header make 36.
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, static_cast<uint32_t>(rate), 4);
  Put(out, static_cast<uint32_t>(rate * 2), 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  out.reserve(out.size() + dataBytes);
  for (float v : samples) {
    // NaN would pass through clamp and leave lround without a meaningful result, so non-finite
    // samples become silence.
    float clipped = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    auto s = static_cast<int16_t>(std::lround(clipped * 32767.0f));
    Put(out, static_cast<uint16_t>(s), 2);
  }
  return out;
}

bool WriteWav(const std::string& path, const Buffer& samples, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  std::string bytes = WavBytes(samples);
  if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace soundgen
