#include "load/line_ends.h"

#include <algorithm>

#include "chunks/side_by_side.h"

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
  unsigned char cr[kLanes] = {};
  for (size_t round = 0; round < kRounds; ++round, bytes += kLanes) {
    const unsigned char* before = bytes - 1;
    for (size_t lane = 0; lane < kLanes; ++lane) {
      unsigned char isLf = bytes[lane] == '\n';
      lf[lane] += isLf;
      crlf[lane] += isLf & (before[lane] == '\r');
      cr[lane] += bytes[lane] == '\r';
    }
  }
  for (size_t lane = 0; lane < kLanes; ++lane) {
    ends.lf += lf[lane];
    ends.crlf += crlf[lane];
    ends.cr += cr[lane];
  }
}

}  // namespace

LineEnds CountLineEnds(std::string_view text) {
  LineEnds ends;
  if (text.empty()) return ends;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  size_t size = text.size();
  ends.lf = bytes[0] == '\n';
  ends.cr = bytes[0] == '\r';
  // From the second byte on, each byte has one before it to look at.
  size_t i = 1;
  for (; size - i >= kLanes * kRounds; i += kLanes * kRounds) CountLaneBlock(bytes + i, ends);
  for (; i < size; ++i) {
    bool isLf = bytes[i] == '\n';
    ends.lf += isLf;
    ends.crlf += isLf && bytes[i - 1] == '\r';
    ends.cr += bytes[i] == '\r';
  }
  return ends;
}

namespace {

// The line ends of bytes[start, end), the byte before `start` looked at.
LineEnds CountRange(std::string_view bytes, size_t start, size_t end) {
  if (start == 0) return CountLineEnds(bytes.substr(0, end));
  // Counted from the byte before, which is then taken back out: it may be an
  // LF or a CR of the part before.
  LineEnds ends = CountLineEnds(bytes.substr(start - 1, end - start + 1));
  ends.lf -= bytes[start - 1] == '\n';
  ends.cr -= bytes[start - 1] == '\r';
  return ends;
}

}  // namespace

LineEnds CountedParts::Total() const {
  LineEnds total;
  for (const Part& part : parts) {
    total.lf += part.ends.lf;
    total.crlf += part.ends.crlf;
    total.cr += part.ends.cr;
  }
  return total;
}

CountedParts CountLineEndsInParts(std::string_view bytes, size_t count) {
  CountedParts counted;
  counted.parts.resize(count);
  for (size_t i = 0; i < count; ++i) {
    counted.parts[i].start = bytes.size() / count * i;
    counted.parts[i].end = i + 1 == count ? bytes.size() : bytes.size() / count * (i + 1);
  }
  RunSideBySide(count, [&](size_t i) {
    auto& part = counted.parts[i];
    part.ends = CountRange(bytes, part.start, part.end);
  });
  return counted;
}
