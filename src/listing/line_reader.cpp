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
  // Marks are far fewer than lines: each one found is traced back to the
  // start of its line, which is a short search from its end.
  const char* end = input_.data() + input_.size();
  const char* lineStart = input_.data() + position_;
  const char* lineOfLastMark = nullptr;
  for (const char* at = lineStart; at < end; ++at) {
    at = static_cast<const char*>(std::memchr(at, mark, static_cast<size_t>(end - at)));
    if (!at) break;
    if (const void* lf = memrchr(lineStart, '\n', static_cast<size_t>(at - lineStart))) {
      lineStart = static_cast<const char*>(lf) + 1;
    }
    if (lineStart == lineOfLastMark) continue;
    lineOfLastMark = lineStart;
    if (static_cast<size_t>(at - lineStart) == column) return static_cast<size_t>(lineStart - input_.data());
  }
  return std::nullopt;
}
