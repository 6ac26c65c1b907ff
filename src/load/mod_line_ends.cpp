#include "load/mod_line_ends.h"

#include "chunks/side_by_side.h"
#include "listing/parse_document.h"
#include "load/crlf_conversion.h"
#include "load/line_ends.h"

namespace {
// Counted and converted in parts of at least this many bytes, side by side.
constexpr size_t kLeastPartBytes = size_t{8} << 20;
}  // namespace

void ReadModInLineEndsOfTheOriginal(const DocumentChunk& original, std::unique_ptr<DocumentChunk>& mod) {
  if (mod->lfAloneLines == 0 || original.lfAloneLines != 0) return;
  std::string_view bytes = mod->contents();
  CountedParts counted = CountLineEndsInParts(bytes, PartsFor(bytes.size(), kLeastPartBytes));
  ByteBuffer converted = WithCrlfLineEnds(ByteBuffer(bytes), counted);
  bool lfLineEnds = mod->lfLineEnds;
  mod = ParseDocument(mod->path, std::move(converted));
  mod->lfLineEnds = lfLineEnds;
}
