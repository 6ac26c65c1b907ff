#pragma once

#include <string>

#include "chunks/chunk.h"

// How log lines name a member of a class: "Class <enclosing>/<name>" ("Class
// <name>" for a top-level class), "Method <end name>", "Field <class>.<name>",
// "Property <end name>", "Event <end name>" (or "(null)" without an end name).
std::string MemberLabel(const Chunk& member);
