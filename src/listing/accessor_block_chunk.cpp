/*
 * Reads a declaration in three parts, the signature up to the opening brace, the body lines and
 * the name on the closing line, and writes them back around the words its traits give. The closing
 * name has no part in comparisons.
 */
#include "listing/accessor_block_chunk.h"

#include <string>

#include "listing/columns.h"
#include "listing/line_reader.h"
#include "listing/member_lines.h"
#include "listing/read_error.h"

void AccessorBlockChunk::Parse(LineReader& in) {
  size_t column = 2 * static_cast<size_t>(Depth());
  auto header = in.ReadLine();
  if (!header) throw ReadError{traits_.noHeader};
  signature = ReadSignature(in, *header, AfterKeyword(column, traits_.keyword), column, traits_.noOpeningBrace);
  while (true) {
    auto line = in.ReadLine();
    if (!line) throw ReadError{std::string(traits_.noClosingLine) + std::string(signature.view()) + "!\n"};
    // Only a brace at the declaration's own column closes it, column 2 at depth 1; one further in
    // is body text.
    if (KeywordAt(*line, "}", column)) {
      endName = EndNameOf(*line, traits_.endMarker);
      return;
    }
    bodyText.Append(*line);
  }
}

void AccessorBlockChunk::Write(OutputBuffer& out) const {
  int depth = Depth();
  out.Put(prefix.view());
  WriteOpening(out, depth, traits_.keyword, signature);
  out.Put(bodyText.view());
  WriteClosing(out, depth, traits_.endMarker, endName);
  WriteBlankLines(out);
}

// The traits stay this chunk's own, so its kind and keyword do not change.
void AccessorBlockChunk::Assign(const AccessorBlockChunk& source) {
  CopyCommon(source);
  signature = source.signature;
  endName = source.endName;
  bodyText = source.bodyText;
}

bool AccessorBlockChunk::Equals(const AccessorBlockChunk& other) const {
  return signature.view() == other.signature.view() && bodyText.view() == other.bodyText.view();
}
