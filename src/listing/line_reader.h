#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Reads lines from a listing held in memory. A line is every byte up to and
// including the first LF, or up to the end of the input; it may be of any
// length. Positions count bytes, so a reader can look at a line and go back.
class LineReader {
 public:
  explicit LineReader(std::string_view input) : input_(input) {}

  // The next line, or nothing at the end of the input.
  std::optional<std::string_view> ReadLine();

  size_t Tell() const { return position_; }
  void Seek(size_t position) { position_ = position; }

  // The input bytes from one position to another.
  std::string_view Between(size_t start, size_t end) const { return input_.substr(start, end - start); }

  // Where the first line from the current position on begins whose first
  // `mark` byte lies at `column`, or nothing. The current position must be
  // the start of a line; the reader does not move.
  std::optional<size_t> FindLineWithFirstMarkAt(char mark, size_t column) const;

 private:
  std::string_view input_;
  size_t position_ = 0;
  // The line read last. The reader looks at every line and goes back before
  // the chunk that begins there reads it again; that second read finds the
  // line here instead of searching for its end once more.
  size_t lastStart_ = std::string_view::npos;
  size_t lastLength_ = 0;
};
