#include "listing/line_ends.h"

#include <cstring>

namespace {

// Bytes are counted in byte-wide lanes, which the compiler turns into vector
// code; a lane holds at most 255 before it is added to the totals. Every
// listing is counted before it is read, so this pass has to be cheap.
constexpr size_t kLanes = 32;
constexpr size_t kRounds = 255;

// `bytes` has a byte before it.
void CountLaneBlock(const unsigned char* bytes, LineEnds& ends) {
  unsigned char lf[kLanes] = {};
  unsigned char crlf[kLanes] = {};
  for (size_t round = 0; round < kRounds; ++round, bytes += kLanes) {
    const unsigned char* before = bytes - 1;
    for (size_t lane = 0; lane < kLanes; ++lane) {
      unsigned char isLf = bytes[lane] == '\n';
      lf[lane] += isLf;
      crlf[lane] += isLf & (before[lane] == '\r');
    }
  }
  for (size_t lane = 0; lane < kLanes; ++lane) {
    ends.lf += lf[lane];
    ends.crlf += crlf[lane];
  }
}

}  // namespace

LineEnds CountLineEnds(std::string_view text) {
  LineEnds ends;
  if (text.empty()) return ends;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  size_t size = text.size();
  ends.lf = bytes[0] == '\n';
  // From the second byte on, each byte has one before it to look at.
  size_t i = 1;
  for (; size - i >= kLanes * kRounds; i += kLanes * kRounds) CountLaneBlock(bytes + i, ends);
  for (; i < size; ++i) {
    bool isLf = bytes[i] == '\n';
    ends.lf += isLf;
    ends.crlf += isLf && bytes[i - 1] == '\r';
  }
  return ends;
}

ByteBuffer WithCrlfLineEnds(std::string_view bytes, const LineEnds& ends) {
  ByteBuffer converted;
  converted.Reserve(bytes.size() + ends.lfAlone());
  char* out = converted.spare();
  const char* start = bytes.data();
  const char* end = start + bytes.size();
  const char* from = start;
  while (const void* found = std::memchr(from, '\n', static_cast<size_t>(end - from))) {
    const char* lf = static_cast<const char*>(found);
    std::memcpy(out, from, static_cast<size_t>(lf - from));
    out += lf - from;
    if (lf == start || lf[-1] != '\r') *out++ = '\r';
    *out++ = '\n';
    from = lf + 1;
  }
  std::memcpy(out, from, static_cast<size_t>(end - from));
  out += end - from;
  converted.Grow(static_cast<size_t>(out - converted.spare()));
  return converted;
}
