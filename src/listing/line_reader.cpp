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
