/*
 * Reads an extern reference as a name and a verbatim body, and writes it back with only the header
 * line rebuilt.
 */
#include "listing/assembly_ref_chunk.h"

#include <string>

#include "listing/columns.h"
#include "listing/line_reader.h"
#include "listing/read_error.h"

void AssemblyRefChunk::Parse(LineReader& in) {
  // At the end of input the header is empty, fails the keyword test and is reported as a bad
  // reference.
  std::string_view header = in.ReadLine().value_or(std::string_view());
  if (!KeywordAt(header, kKeyword, 0)) {
    throw ReadError{"Fatal Error: Bad assembly extern reference '" + std::string(header) + "'!\n"};
  }
  name = Text::View(CutAtLineEnd(RestFrom(header, AfterKeyword(0, kKeyword))));
  bodyText = Text::View(header.substr(header.size()));
  while (true) {
    auto line = in.ReadLine();
    if (!line) {
      throw ReadError{"FATAL ERROR: Unexpected end of file reading assembly reference '" +
                      std::string(name.view()) + "'!\n"};
    }
    // Appended before the test, so that the closing line, with whatever follows its brace, belongs
    // to the body. An indented brace does not end the block.
    bodyText.Append(*line);
    if (line->starts_with('}')) return;
  }
}

void AssemblyRefChunk::Write(OutputBuffer& out) const {
  out.Put(prefix.view());
  out.Put(kKeyword);
  out.Put(' ');
  out.Put(name.view());
  out.Put("\r\n");
  out.Put(bodyText.view());
  WriteBlankLines(out);
}

std::unique_ptr<AssemblyRefChunk> AssemblyRefChunk::Copy() const {
  auto copy = std::make_unique<AssemblyRefChunk>();
  copy->CopyCommon(*this);
  copy->name = name;
  copy->bodyText = bodyText;
  return copy;
}
