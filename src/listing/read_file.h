#pragma once

#include <optional>
#include <string>

#include "chunks/byte_buffer.h"

// Whether the path names something that can be opened and read as a file
// (a directory cannot).
bool CanOpenForReading(const std::string& path);

// The whole contents of a file, read at once; nothing when it cannot be
// opened or read.
std::optional<ByteBuffer> ReadWholeFile(const std::string& path);
