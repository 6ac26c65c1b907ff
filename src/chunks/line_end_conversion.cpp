/*
 * Converts line ends in one pass, jumping from LF to LF with memchr. Adding CRs needs a separate
 * output with room for up to twice the input range, while dropping them works within the string.
 */
#include "chunks/line_end_conversion.h"

#include <cstring>

char* CopyWithCrBeforeLf(std::string_view bytes, size_t start, size_t end, char* out) {
  const char* first = bytes.data();
  const char* from = first + start;
  const char* stop = first + end;
  while (const void* found = std::memchr(from, '\n', static_cast<size_t>(stop - from))) {
    const char* lf = static_cast<const char*>(found);
    std::memcpy(out, from, static_cast<size_t>(lf - from));
    out += lf - from;
    // Looking back past `start` keeps a CR LF split between two ranges from getting a second CR.
    if (lf == first || lf[-1] != '\r') *out++ = '\r';
    *out++ = '\n';
    from = lf + 1;
  }
  std::memcpy(out, from, static_cast<size_t>(stop - from));
  return out + (stop - from);
}

void DropCrBeforeLf(std::string& bytes) {
  char* start = bytes.data();
  char* end = start + bytes.size();
  char* out = start;
  for (char* from = start; from < end;) {
    char* lf = static_cast<char*>(std::memchr(from, '\n', static_cast<size_t>(end - from)));
    char* upTo = lf ? lf : end;
    if (lf && lf > from && lf[-1] == '\r') --upTo;
    // `out` never passes `from`, but the ranges can overlap, hence memmove.
    std::memmove(out, from, static_cast<size_t>(upTo - from));
    out += upTo - from;
    if (!lf) break;
    *out++ = '\n';
    from = lf + 1;
  }
  bytes.resize(static_cast<size_t>(out - start));
}
