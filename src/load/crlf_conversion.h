#pragma once

#include "chunks/byte_buffer.h"
#include "load/line_ends.h"

// The source's bytes with a CR put before every LF that does not follow one;
// `counted` is their count. Its parts are converted side by side, and the
// source's pages are let go as they are converted: the source is not read
// again.
ByteBuffer WithCrlfLineEnds(const ByteBuffer& source, const CountedParts& counted);
