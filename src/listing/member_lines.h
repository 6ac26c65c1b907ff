#pragma once

// The lines that methods, properties and events share: a header that runs on until
// the "{" line at the member's column, and a closing "}" line that may carry
// an end comment with the member's name.

#include <string_view>

#include "chunks/chunk.h"
#include "chunks/text.h"
#include "listing/line_reader.h"

// The header from `skip` bytes into its line on, followed by every line
// before the "{" line at `column`, which is consumed. Ends the run with
// `endOfInput` when the input ends first.
Text ReadSignature(LineReader& in, std::string_view header, size_t skip, size_t column,
                   const char* endOfInput);

// The text after `marker` on a closing line, up to its line end; absent when
// the line does not hold the marker.
Text EndNameOf(std::string_view closingLine, std::string_view marker);

// The keyword line with its signature, then the rebuilt "{" line.
void WriteOpening(OutputBuffer& out, int depth, std::string_view keyword, const Text& signature);

// The rebuilt closing line: "}", the end comment when there is a name, CRLF.
void WriteClosing(OutputBuffer& out, int depth, std::string_view marker, const Text& endName);
