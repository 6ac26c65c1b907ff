#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "chunks/byte_buffer.h"

// How the lines of a listing end. Disassemblers on some systems end lines in
// LF alone, yet still end a few lines in CR LF (the first piece of a long
// string literal that they split over two lines). Such a listing is read as
// its conversion to CR LF, so that it gives the same chunks as the same
// listing with CR LF line ends: its empty lines are empty lines and its texts
// compare equal.
struct LineEnds {
  size_t lf = 0;    // every LF
  size_t crlf = 0;  // the LFs that follow a CR
  size_t cr = 0;    // every CR

  size_t lfAlone() const { return lf - crlf; }
  size_t crAlone() const { return cr - crlf; }
  // More lines end in LF alone than in CR LF; a tie is not.
  bool MostlyLf() const { return lfAlone() > crlf; }
};

LineEnds CountLineEnds(std::string_view bytes);

// A listing's line ends counted part by part, the parts side by side: each
// part's count tells where its bytes go in the conversion.
struct CountedParts {
  struct Part {
    size_t start;
    size_t end;
    LineEnds ends;  // of the LFs in [start, end), the byte before start looked at
  };
  std::vector<Part> parts;

  LineEnds Total() const;
};

// Counts the line ends of `bytes` in `parts` parts of about equal size.
CountedParts CountLineEndsInParts(std::string_view bytes, size_t parts);
