#pragma once
// 16-bit mono PCM WAV files: the clip library's format (small, and read by every tool).
#include <string>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// The file's bytes: a canonical 44-byte header and the samples, clipped to [-1, 1] and rounded.
std::string WavBytes(const Buffer& samples, int rate = kRate);
// False (with `error` set) when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& samples, std::string& error);

}  // namespace soundgen
