#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Listings are read and written with CR LF line ends; these turn bytes from
// and to LF line ends.

// Writes bytes[start, end) to `out` with a CR put before every LF that does
// not follow one (the byte before `start` is looked at); answers the end of
// what it wrote.
char* CopyWithCrBeforeLf(std::string_view bytes, size_t start, size_t end, char* out);

// Drops the CR of every CR LF, in place.
void DropCrBeforeLf(std::string& bytes);
