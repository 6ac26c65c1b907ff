#pragma once

#include <optional>
#include <vector>

#include "merge/code_lines.h"

// Cuts a method's code into statements, the units that the body merge keeps
// or replaces whole. A statement runs from one instruction before which the
// evaluation stack is empty to the next, so that it holds all of what one
// line of source compiles to; a branch that carries values on the stack (a
// conditional expression's) joins the statements that it spans, and so does
// a branch into the middle of the joined ones (its other arm). Each entry of
// an object or collection initialiser is a statement too. Exception
// block lines, and lines that are not code (empty lines, comments) where the
// stack is empty, are statements of their own; the first instruction of a
// block starts one too, though a handler starts with the exception on the
// stack.
//
// Answers, for each line of `lines` (as ReadCode gives them), the number of
// its statement; absent where the stack cannot be followed: an unknown
// instruction, a stack that differs on two ways into one instruction or runs
// empty, an exception block entered with values on the stack, or a switch
// into the middle of a statement.
std::optional<std::vector<size_t>> CutStatements(const std::vector<CodeLine>& lines);
