#pragma once

#include <cstddef>
#include <string_view>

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

  size_t lfAlone() const { return lf - crlf; }
  // More lines end in LF alone than in CR LF; a tie is not.
  bool MostlyLf() const { return lfAlone() > crlf; }
};

LineEnds CountLineEnds(std::string_view bytes);

// The bytes with a CR put before every LF that does not follow one.
ByteBuffer WithCrlfLineEnds(std::string_view bytes, const LineEnds& ends);
