/*
 * Reads a property block from indented text lines, holds it as signature, body and end name, and
 * writes it back in the same layout. Parse consumes the header, signature lines up to the opening
 * brace, then body lines up to the closing one. Input that ends before either brace throws
 * ReadError.
 */
#include "reader/property_chunk.h"

#include <string>

#include "reader/columns.h"
#include "reader/line_reader.h"
#include "reader/read_error.h"

namespace {
constexpr std::string_view kEndMarker = "// end of property ";
}

void PropertyChunk::Reset() { endName = signature = bodyText = Text(); }

void PropertyChunk::Parse(LineReader& in) {
  int depth = Depth();
  size_t column = 2 * static_cast<size_t>(depth);
  auto header = in.ReadLine();
  if (!header) throw ReadError{"FATAL ERROR: Unexpected end of file reading property data!\n"};
  // The 10 skips ".property " after the indent: at depth 1, column is 2 and the signature starts
  // at offset 12.
  std::string_view signatureStart = RestFrom(*header, column + 10);
  signature = Text::View(signatureStart.empty() ? header->substr(header->size()) : signatureStart);
  while (true) {
    auto line = in.ReadLine();
    if (!line) throw ReadError{"FATAL ERROR: Unexpected end of file encountered: could't read property sig!\n"};
    if (KeywordAt(*line, "{", column)) break;
    signature.Append(*line);
  }
  while (true) {
    auto line = in.ReadLine();
    if (!line) {
      throw ReadError{"FATAL ERROR: Unexpected end of file encountered: couldn't find code size in:\n" +
                      std::string(signature.view()) + "!\n"};
    }
    // The brace is looked for at this property's own column, so body lines are kept unparsed.
    if (KeywordAt(*line, "}", column)) {
      size_t at = line->find(kEndMarker);
      if (at != std::string_view::npos) endName = Text::View(CutAtLineEnd(line->substr(at + kEndMarker.size())));
      return;
    }
    bodyText.Append(*line);
  }
}

void PropertyChunk::Write(OutputBuffer& out) const {
  int depth = Depth();
  out.Put(prefix.view());
  WriteIndent(out, depth);
  out.Put(".property ");
  // The signature carries its own line end, so none is added before the brace.
  out.Put(signature.view());
  WriteIndent(out, depth);
  out.Put("{\r\n");
  out.Put(bodyText.view());
  WriteIndent(out, depth);
  out.Put('}');
  if (endName.present()) {
    out.Put(' ');
    out.Put(kEndMarker);
    out.Put(endName.view());
  }
  out.Put("\r\n");
  WriteBlankLines(out);
}

void PropertyChunk::Assign(const PropertyChunk& source) {
  CopyCommon(source);
  Reset();
  signature = source.signature;
  endName = source.endName;
  bodyText = source.bodyText;
}

// Signatures must match exactly, bodies only up to ASCII case; the end name is not compared.
bool PropertyChunk::Equals(const PropertyChunk& other) const {
  return signature.view() == other.signature.view() &&
         EqualsIgnoringAsciiCase(bodyText.view(), other.bodyText.view());
}
