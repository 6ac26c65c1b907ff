#pragma once

#include <string_view>

// Whether a file that begins with `bytes` holds UTF-16 text: it begins with
// a UTF-16 byte order mark of either byte order, or its first kilobyte is
// mostly ASCII characters each paired with a NUL byte. Read as bytes, such a
// listing would pass for one without a single chunk.
bool IsUtf16Text(std::string_view bytes);
