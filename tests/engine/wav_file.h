// Makes small sound files for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvane {

// A mono 16-bit WAV file.
inline std::string WavFile(const std::vector<int16_t>& samples, uint32_t rate) {
  // Copies the bytes in the machine's own order, so it must be little-endian, as WAV requires.
  const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  const auto size = static_cast<uint32_t>(samples.size() * 2);
  const std::string format = bytes(uint16_t{1}) + bytes(uint16_t{1}) + bytes(rate) + bytes(rate * 2) +
                             bytes(uint16_t{2}) + bytes(uint16_t{16});
  // The 36 bytes are WAVE (4), the format chunk with its header (24) and the data header (8).
  return "RIFF" + bytes(size + 36) + "WAVEfmt " + bytes(uint32_t{16}) + format + "data" + bytes(size) +
         std::string(reinterpret_cast<const char*>(samples.data()), size);
}

}  // namespace zorvane
