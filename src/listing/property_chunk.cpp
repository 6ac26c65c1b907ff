#include "listing/property_chunk.h"

#include <string>

#include "listing/columns.h"
#include "listing/line_reader.h"
#include "listing/member_lines.h"
#include "listing/read_error.h"

namespace {
constexpr std::string_view kEndMarker = "// end of property ";
}

void PropertyChunk::Parse(LineReader& in) {
  int depth = Depth();
  size_t column = 2 * static_cast<size_t>(depth);
  auto header = in.ReadLine();
  if (!header) throw ReadError{"FATAL ERROR: Unexpected end of file reading property data!\n"};
  signature = ReadSignature(in, *header, AfterKeyword(column, kKeyword), column,
                            "FATAL ERROR: Unexpected end of file encountered: could't read property sig!\n");
  while (true) {
    auto line = in.ReadLine();
    if (!line) {
      throw ReadError{"FATAL ERROR: Unexpected end of file encountered: couldn't find code size in:\n" +
                      std::string(signature.view()) + "!\n"};
    }
    if (KeywordAt(*line, "}", column)) {
      endName = EndNameOf(*line, kEndMarker);
      return;
    }
    bodyText.Append(*line);
  }
}

void PropertyChunk::Write(OutputBuffer& out) const {
  int depth = Depth();
  out.Put(prefix.view());
  WriteOpening(out, depth, kKeyword, signature);
  out.Put(bodyText.view());
  WriteClosing(out, depth, kEndMarker, endName);
  WriteBlankLines(out);
}

void PropertyChunk::Assign(const PropertyChunk& source) {
  CopyCommon(source);
  signature = source.signature;
  endName = source.endName;
  bodyText = source.bodyText;
}

bool PropertyChunk::Equals(const PropertyChunk& other) const {
  return signature.view() == other.signature.view() &&
         EqualsIgnoringAsciiCase(bodyText.view(), other.bodyText.view());
}
