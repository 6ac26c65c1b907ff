#include "listing/member_lines.h"

#include "listing/columns.h"
#include "listing/read_error.h"

Text ReadSignature(LineReader& in, std::string_view header, size_t skip, size_t column,
                   const char* endOfInput) {
  std::string_view start = RestFrom(header, skip);
  // A keyword followed directly by its line end (CR LF or LF): the signature
  // begins with that line end, which WriteOpening puts straight after the
  // keyword, so that the line is written as it was read and the rebuilt "{"
  // line does not join it. An empty start still points into the buffer, so
  // the lines after it join the view.
  size_t afterKeyword = skip - 1;
  if (afterKeyword < header.size() && (header[afterKeyword] == '\r' || header[afterKeyword] == '\n')) {
    start = header.substr(afterKeyword);
  } else if (start.empty()) {
    start = header.substr(header.size());
  }
  Text signature = Text::View(start);
  while (true) {
    auto line = in.ReadLine();
    if (!line) throw ReadError{endOfInput};
    if (KeywordAt(*line, "{", column)) return signature;
    signature.Append(*line);
  }
}

Text EndNameOf(std::string_view closingLine, std::string_view marker) {
  size_t at = closingLine.find(marker);
  if (at == std::string_view::npos) return Text();
  return Text::View(CutAtLineEnd(closingLine.substr(at + marker.size())));
}

void WriteOpening(OutputBuffer& out, int depth, std::string_view keyword, const Text& signature) {
  WriteIndent(out, depth);
  out.Put(keyword);
  if (!signature.view().starts_with('\r') && !signature.view().starts_with('\n')) out.Put(' ');
  out.Put(signature.view());
  WriteIndent(out, depth);
  out.Put("{\r\n");
}

void WriteClosing(OutputBuffer& out, int depth, std::string_view marker, const Text& endName) {
  WriteIndent(out, depth);
  out.Put('}');
  if (endName.present()) {
    out.Put(' ');
    out.Put(marker);
    out.Put(endName.view());
  }
  out.Put("\r\n");
}
