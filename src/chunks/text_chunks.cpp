#include "chunks/text_chunks.h"

#include "listing/line_reader.h"

void LineChunk::Parse(LineReader& in) {
  if (auto line = in.ReadLine()) text = Text::View(*line);
}

void LineChunk::Write(OutputBuffer& out) const {
  out.Put(text.view());
  WriteBlankLines(out);
}

bool LineChunk::Equals(const Chunk& other) const {
  // The cast below is unchecked, so the kinds must match first.
  if (other.Kind() != Kind()) return false;
  return static_cast<const LineChunk&>(other).text.view() == text.view();
}

bool LineChunk::IsBlank() const { return text.view().find_first_not_of(" \t\r\n") == std::string_view::npos; }

bool CommentChunk::AbsorbComment(const Text& comment) {
  text.Append(comment.view());
  return true;
}
