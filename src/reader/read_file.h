#pragma once

#include <optional>
#include <string>

// Whether the path names something that can be opened and read as a file
// (a directory cannot).
bool CanOpenForReading(const std::string& path);

// The whole contents of a file, read at once; nothing when it cannot be
// opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
