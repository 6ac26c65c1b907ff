#include "listing/field_chunk.h"

#include <string>

#include "listing/columns.h"
#include "listing/line_reader.h"
#include "listing/read_error.h"

namespace {

// The line without the CR LF or LF that ends it: a CR of its own inside
// the line is part of it, and is written back.
std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with("\r\n")) return line.substr(0, line.size() - 2);
  if (line.ends_with('\n')) return line.substr(0, line.size() - 1);
  return line;
}

}  // namespace

void FieldChunk::Parse(LineReader& in) {
  size_t column = 2 * static_cast<size_t>(Depth());
  auto read = in.ReadLine();
  if (!read) throw ReadError{"FATAL ERROR: Unexpected end of file reading field data!\n"};
  std::string_view line = *read;
  if (!KeywordAt(line, kKeyword, column)) {
    throw ReadError{"FATAL ERROR: Unexpected garbage '" + std::string(line) + "' as field header!\n"};
  }
  std::string_view rest = RestFrom(line, AfterKeyword(column, kKeyword));
  std::string_view head = rest;
  size_t equals = rest.find(" = ");
  if (equals == std::string_view::npos) {
    initializer = Text::View(rest.substr(rest.size()));
  } else {
    head = rest.substr(0, equals);
    initializer = Text::View(WithoutLineEnd(rest.substr(equals)));
  }
  // A field laid over data ("name at D_00004000") is named by its own
  // name; the label and what follows it are written after the name.
  if (size_t at = head.rfind(" at "); at != std::string_view::npos && head.find(' ', at + 4) == std::string_view::npos) {
    initializer = Text::View(WithoutLineEnd(rest.substr(at)));
    head = head.substr(0, at);
  }
  size_t lastSpace = head.rfind(' ');
  if (lastSpace == std::string_view::npos) {
    throw ReadError{"A fatal error occurred reading file: Field name '" + std::string(line) +
                    "' is garbled!\n"};
  }
  name = Text::View(WithoutLineEnd(head.substr(lastSpace + 1)));
  declaration = Text::View(head.substr(0, lastSpace));
  if (equals != std::string_view::npos) ReadValueLines(in, column, line);
  ReadAttributes(in, column);
}

// A long value (a "bytearray (...)" of a literal string) runs on over
// deeper lines directly below the field line; they are the field's, so that
// a change in them is a change of the field, and the value ends where the
// last of them does.
void FieldChunk::ReadValueLines(LineReader& in, size_t column, std::string_view above) {
  while (true) {
    size_t start = in.Tell();
    auto line = in.ReadLine();
    if (!line || !ContinuesAttribute(*line, column)) {
      in.Seek(start);
      return;
    }
    initializer.Append(above.substr(WithoutLineEnd(above).size()));
    initializer.Append(WithoutLineEnd(*line));
    above = *line;
  }
}

// The disassembler writes a field's custom attributes directly below the
// field line at its column; a long attribute blob runs on over deeper lines.
void FieldChunk::ReadAttributes(LineReader& in, size_t column) {
  // Starts as false so that a deeper line directly below the field is not taken for a
  // continuation.
  bool inAttribute = false;
  while (true) {
    // Remembered before reading, so that the first foreign line can be put back for the next
    // parser.
    size_t start = in.Tell();
    auto line = in.ReadLine();
    if (!line) return;
    inAttribute = KeywordAt(*line, ".custom", column) || (inAttribute && ContinuesAttribute(*line, column));
    if (!inAttribute) {
      in.Seek(start);
      return;
    }
    attributeText.Append(*line);
  }
}

void FieldChunk::Write(OutputBuffer& out) const {
  out.Put(prefix.view());
  WriteIndent(out, Depth());
  out.Put(kKeyword);
  out.Put(' ');
  out.Put(declaration.view());
  out.Put(' ');
  out.Put(name.view());
  out.Put(initializer.view());
  // The parsed line end was cut off, so a field read with LF is written with CR LF; the attribute
  // lines bring their own.
  out.Put("\r\n");
  out.Put(attributeText.view());
  WriteBlankLines(out);
}

// A part added to the class has to be added here and in Equals too, or copies lose it and
// comparisons miss it.
void FieldChunk::Assign(const FieldChunk& source) {
  CopyCommon(source);
  declaration = source.declaration;
  initializer = source.initializer;
  name = source.name;
  attributeText = source.attributeText;
}

bool FieldChunk::Equals(const FieldChunk& other) const {
  return name.view() == other.name.view() && declaration.view() == other.declaration.view() &&
         initializer.view() == other.initializer.view() && attributeText.view() == other.attributeText.view();
}
