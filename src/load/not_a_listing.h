#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "load/line_ends.h"

// Whether a line of `bytes` declares an assembly or a class: ".assembly" or
// ".class" after nothing but blanks, followed by a blank or the line's end.
// Every listing has one; a file without is something else.
bool HasDeclarationLine(std::string_view bytes);

// The fatal message for a file that is no listing, though it may look like
// one line of it: no declaration line, or lines that end in CR alone, which
// the reader would take for one long line. `ends` are the file's counted
// line ends. Nothing for a file that may be a listing.
std::optional<std::string> RefusalOfNonListing(const std::string& path, std::string_view bytes,
                                               const LineEnds& ends);
