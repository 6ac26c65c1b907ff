#pragma once

#include <string>
#include <string_view>

#include "chunks/chunk.h"

// How log lines name a member of a class: "Class <enclosing>/<name>" ("Class
// <name>" for a top-level class), "Method <end name>", "Field <class>.<name>",
// "Property <end name>", "Event <end name>" (or "(null)" without an end name).
std::string MemberLabel(const Chunk& member);

class MethodChunk;
// A method's name in log lines: its end name, or "***UNKNOWN NAME***" for a
// closing line without one.
std::string_view MethodName(const MethodChunk& method);
