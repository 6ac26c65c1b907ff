#pragma once

#include <cstddef>
#include <string_view>

// Whether `keyword` stands at `column`: its first occurrence anywhere in
// `line` begins exactly at that byte offset. Bytes before the column are not
// otherwise looked at, and a longer word that begins with the keyword also
// matches (".methodX" has ".method" at its column).
bool KeywordAt(std::string_view line, std::string_view keyword, size_t column);

// Where the rest of a header line begins: after the keyword at `column` and
// the one character that follows it, which is not looked at.
constexpr size_t AfterKeyword(size_t column, std::string_view keyword) { return column + keyword.size() + 1; }

// The bytes of `line` from `column` on; empty when the line is shorter.
std::string_view RestFrom(std::string_view line, size_t column);

// Whether `line` continues an attribute line whose ".custom" stands at
// `column`: its first byte other than a space stands deeper than that
// column. An empty line never does, since its line end stands at column 0.
bool ContinuesAttribute(std::string_view line, size_t column);

// A text up to, not including, its first CR or LF.
std::string_view CutAtLineEnd(std::string_view text);

// Reads a decimal integer the way a "%d" conversion does: leading white space
// skipped, an optional sign, then digits. Values beyond the 32-bit range are
// clamped to it. Nothing when no digit follows.
bool ReadDecimal(std::string_view text, int& value);
