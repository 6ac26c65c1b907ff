#include "listing/class_chunk.h"

#include "chunks/arena.h"
#include "listing/line_reader.h"

// How a class holds its body: read, skimmed without one, dropped, kept as
// its listing bytes, or read again.

namespace {

// Where the first line of `text` after its first line that begins with "}"
// begins, or npos. Such lines are few: a search for the brace is cheaper than
// one for every line end.
size_t FindLineStartingWithCloseBrace(std::string_view text) {
  for (size_t at = text.find('}', 1); at != std::string_view::npos; at = text.find('}', at + 1)) {
    if (text[at - 1] == '\n') return at;
  }
  return std::string_view::npos;
}

}  // namespace

bool ClassChunk::Skim(LineReader& in, size_t limit) {
  size_t start = in.Tell();
  ParseHeader(in);
  size_t body = in.Tell();
  std::string_view rest = in.Rest();
  size_t close = FindLineStartingWithCloseBrace(rest);
  if (close != std::string_view::npos) {
    size_t lineEnd = rest.find('\n', close);
    size_t end = body + (lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
    if (end - start < limit) {
      in.Seek(end);
      listingBytes = in.Between(start, end);
      return true;
    }
  }
  in.Seek(start);
  return false;
}

void ClassChunk::DropBody() {
  Clear();
  // The memory is used again only when nothing was allocated after the body.
  if (bodyMemoryEnd_ && arena::Mark() == bodyMemoryEnd_) arena::Rewind(bodyMemory_);
  bodyMemory_ = bodyMemoryEnd_ = nullptr;
}

void ClassChunk::ReadAgain(std::string_view bytes, ChildFilter* filter) {
  // A class's reading never looks past its own bytes, so these suffice.
  LineReader in(bytes);
  in.filter = filter;
  Parse(in);
}

bool ClassChunk::KeepAsBytes(OutputBuffer& scratch) {
  scratch.Reset();
  WriteOwnLines(scratch);
  if (scratch.contents() != listingBytes) return false;
  DropBody();
  writtenAsBytes = true;
  return true;
}
