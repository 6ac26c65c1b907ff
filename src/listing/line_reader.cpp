#include "listing/line_reader.h"

#include <cstring>

std::optional<std::string_view> LineReader::ReadLine() {
  if (position_ >= input_.size()) return std::nullopt;
  const char* start = input_.data() + position_;
  if (position_ != lastStart_) {
    size_t remaining = input_.size() - position_;
    const void* lf = std::memchr(start, '\n', remaining);
    lastStart_ = position_;
    lastLength_ = lf ? static_cast<const char*>(lf) - start + 1 : remaining;
  }
  position_ += lastLength_;
  return std::string_view(start, lastLength_);
}

std::optional<size_t> LineReader::FindLineWithFirstMarkAt(char mark, size_t column) const {
  // Marks are far fewer than lines. The first mark of a line is traced back
  // to the line's start, a short search from its end; the rest of that line
  // is then passed over. No byte is looked at more than twice.
  const char* end = input_.data() + input_.size();
  const char* lineStart = input_.data() + position_;
  while (const void* found = std::memchr(lineStart, mark, static_cast<size_t>(end - lineStart))) {
    const char* at = static_cast<const char*>(found);
    if (const void* lf = memrchr(lineStart, '\n', static_cast<size_t>(at - lineStart))) {
      lineStart = static_cast<const char*>(lf) + 1;
    }
    if (static_cast<size_t>(at - lineStart) == column) return static_cast<size_t>(lineStart - input_.data());
    const void* lineEnd = std::memchr(at, '\n', static_cast<size_t>(end - at));
    if (!lineEnd) break;
    lineStart = static_cast<const char*>(lineEnd) + 1;
  }
  return std::nullopt;
}
