// layout_reader.cpp — see layout_reader.h.
#include "progress/layout_reader.h"

#include "resources/files.h"

// Turns a scrambled file into a plain byte image by an XOR that is its own inverse, then reads or
// patches fields at absolute offsets, where an access past the end throws.
Bytes Unscramble(const Bytes& file) {
  Bytes out = file;
  for (size_t p = 0; p < out.size(); ++p) {
    // The table changes every 1024 bytes, but the key index follows the file position: at p = 1024
    // the second table starts at 1024 % 123 = 40, not 0.
    const uint8_t* table = p % 2048 < 1024 ? kScrambleKeyA : kScrambleKeyB;
    out[p] ^= table[p % 123];
  }
  return out;
}

int32_t I32At(const Bytes& plain, size_t at) {
  const uint32_t v = static_cast<uint32_t>(plain.at(at)) | static_cast<uint32_t>(plain.at(at + 1)) << 8 |
                     static_cast<uint32_t>(plain.at(at + 2)) << 16 | static_cast<uint32_t>(plain.at(at + 3)) << 24;
  return static_cast<int32_t>(v);
}

void PutI32At(Bytes* plain, size_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (size_t i = 0; i < 4; ++i) plain->at(at + i) = static_cast<uint8_t>(u >> (8 * i));
}

std::string TextAt(const Bytes& plain, size_t at, size_t width) {
  std::string text;
  for (size_t i = 0; i < width && plain.at(at + i) != 0; ++i) text.push_back(static_cast<char>(plain[at + i]));
  return text;
}

void PutTextAt(Bytes* plain, size_t at, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) plain->at(at + i) = static_cast<uint8_t>(text[i]);
}
