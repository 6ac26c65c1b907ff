#pragma once

#include <string>

// The closing summary of a run from its patched and failed counts.
std::string Summary(int patched, int failed);
