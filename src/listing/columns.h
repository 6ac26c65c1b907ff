#pragma once

#include <cstddef>
#include <string_view>

// Whether the first occurrence of `keyword` anywhere in `line` begins exactly
// at byte offset `column`. Bytes before the column are not otherwise looked
// at, and a longer word that begins with the keyword also matches. Every line
// of a listing goes through this several times, so it is inline.
inline bool KeywordAt(std::string_view line, std::string_view keyword, size_t column) {
  if (line.size() < column + keyword.size()) return false;
  if (line.compare(column, keyword.size(), keyword) != 0) return false;
  // Any earlier occurrence starts before `column` and so lies in this span.
  return column == 0 || line.substr(0, column + keyword.size() - 1).find(keyword) == std::string_view::npos;
}

// The bytes of `line` from `column` on; empty when the line is shorter.
std::string_view RestFrom(std::string_view line, size_t column);

// A text up to, not including, its first CR or LF.
std::string_view CutAtLineEnd(std::string_view text);

// Reads a decimal integer the way a "%d" conversion does: leading white space
// skipped, an optional sign, then digits. Values beyond the 32-bit range are
// clamped to it. Nothing when no digit follows.
bool ReadDecimal(std::string_view text, int& value);
