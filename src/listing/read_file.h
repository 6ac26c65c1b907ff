#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chunks/byte_buffer.h"

// Whether the path names something that can be opened and read as a file
// (a directory cannot); when not, errno holds the reason.
bool CanOpenForReading(const std::string& path);

// Whether the path names a regular file whose first bytes are `prefix`.
// Other files (pipes, devices) are not opened for it.
bool RegularFileBeginsWith(const std::string& path, std::string_view prefix);

// The whole contents of a file, read at once; nothing when it cannot be
// opened or read.
std::optional<ByteBuffer> ReadWholeFile(const std::string& path);
