#pragma once

#include <string_view>

#include "chunks/output_buffer.h"

// Writes the hunks of a unified diff that turns `from` into `to`, compared
// line by line (a line with its line end), with three lines of context
// around each change: "@@ -start,count +start,count @@", then the lines,
// each after " " (both), "-" (only in `from`) or "+" (only in `to`). Line
// numbers count from the texts' first lines. Nothing when they are equal.
void WriteUnifiedDiff(std::string_view from, std::string_view to, OutputBuffer& out);
