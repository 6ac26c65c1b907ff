#include "load/line_ends.h"

#include <algorithm>
#include <cstring>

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

namespace {

// The line ends of bytes[start, end), the byte before `start` looked at.
LineEnds CountRange(std::string_view bytes, size_t start, size_t end) {
  if (start == 0) return CountLineEnds(bytes.substr(0, end));
  // Counted from the byte before, which is then taken back out: it may be an
  // LF of the part before.
  LineEnds ends = CountLineEnds(bytes.substr(start - 1, end - start + 1));
  ends.lf -= bytes[start - 1] == '\n';
  return ends;
}

// Writes bytes[start, end) to `out` with a CR put before every LF that does
// not follow one; answers the end of what it wrote.
char* ConvertRange(std::string_view bytes, size_t start, size_t end, char* out) {
  const char* first = bytes.data();
  const char* from = first + start;
  const char* stop = first + end;
  while (const void* found = std::memchr(from, '\n', static_cast<size_t>(stop - from))) {
    const char* lf = static_cast<const char*>(found);
    std::memcpy(out, from, static_cast<size_t>(lf - from));
    out += lf - from;
    if (lf == first || lf[-1] != '\r') *out++ = '\r';
    *out++ = '\n';
    from = lf + 1;
  }
  std::memcpy(out, from, static_cast<size_t>(stop - from));
  return out + (stop - from);
}

// The source is converted in blocks of this size, each let go once it is
// converted, so that a listing and its conversion are not both held in full.
constexpr size_t kConversionBlock = size_t{4} << 20;

// Converts part of the source block by block.
void ConvertPart(const ByteBuffer& source, size_t start, size_t end, char* out) {
  std::string_view bytes = source.view();
  for (size_t block = start; block < end; block += kConversionBlock) {
    size_t blockEnd = std::min(end, block + kConversionBlock);
    out = ConvertRange(bytes, block, blockEnd, out);
    // Its last byte stays: the next block looks at the byte before it.
    if (blockEnd - block > 1) source.ForgetPages(bytes.substr(block, blockEnd - block - 1));
  }
}

}  // namespace

LineEnds CountedParts::Total() const {
  LineEnds total;
  for (const Part& part : parts) {
    total.lf += part.ends.lf;
    total.crlf += part.ends.crlf;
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

ByteBuffer WithCrlfLineEnds(const ByteBuffer& source, const CountedParts& counted) {
  size_t size = source.size() + counted.Total().lfAlone();
  ByteBuffer converted;
  converted.Reserve(size);
  // Each part's bytes go after those of the parts before it, grown by the
  // CRs put into them.
  std::vector<size_t> at(counted.parts.size());
  for (size_t i = 1; i < at.size(); ++i) {
    const auto& before = counted.parts[i - 1];
    at[i] = at[i - 1] + (before.end - before.start) + before.ends.lfAlone();
  }
  char* out = converted.spare();
  RunSideBySide(counted.parts.size(), [&](size_t i) {
    const auto& part = counted.parts[i];
    ConvertPart(source, part.start, part.end, out + at[i]);
  });
  converted.Grow(size);
  return converted;
}
