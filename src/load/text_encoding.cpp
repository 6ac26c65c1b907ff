#include "load/text_encoding.h"

#include <algorithm>

namespace {

// How much of the file is looked at without a byte order mark.
constexpr size_t kSampleBytes = 1024;

bool IsAsciiText(unsigned char byte) { return byte == '\t' || byte == '\n' || byte == '\r' || (byte >= 0x20 && byte < 0x7F); }

}  // namespace

bool IsUtf16Text(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  std::string_view sample = bytes.substr(0, kSampleBytes);
  size_t pairs = sample.size() / 2;
  size_t littleEndian = 0, bigEndian = 0;
  for (size_t i = 0; i + 1 < sample.size(); i += 2) {
    auto first = static_cast<unsigned char>(sample[i]);
    auto second = static_cast<unsigned char>(sample[i + 1]);
    littleEndian += IsAsciiText(first) && second == 0;
    bigEndian += first == 0 && IsAsciiText(second);
  }
  // Three pairs in four leave room for letters beyond ASCII.
  return pairs > 0 && std::max(littleEndian, bigEndian) * 4 >= pairs * 3;
}
