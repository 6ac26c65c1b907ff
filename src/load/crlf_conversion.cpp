#include "load/crlf_conversion.h"

#include <algorithm>
#include <vector>

#include "chunks/line_end_conversion.h"
#include "chunks/side_by_side.h"

namespace {

// The source is converted in blocks of this size, each let go once it is
// converted, so that a listing and its conversion are not both held in full.
constexpr size_t kConversionBlock = size_t{4} << 20;

// Converts part of the source block by block.
void ConvertPart(const ByteBuffer& source, size_t start, size_t end, char* out) {
  std::string_view bytes = source.view();
  for (size_t block = start; block < end; block += kConversionBlock) {
    size_t blockEnd = std::min(end, block + kConversionBlock);
    out = CopyWithCrBeforeLf(bytes, block, blockEnd, out);
    // Its last byte stays: the next block looks at the byte before it.
    if (blockEnd - block > 1) source.ForgetPages(bytes.substr(block, blockEnd - block - 1));
  }
}

}  // namespace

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
