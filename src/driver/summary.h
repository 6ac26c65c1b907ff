#pragma once

#include <cstdint>
#include <string>

// The closing summary of a run from its patched and failed counts.
std::string Summary(int64_t patched, int64_t failed);
