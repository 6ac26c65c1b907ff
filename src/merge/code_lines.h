#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A method's lines as the body merge sees them. A statement that the
// disassembler spreads over several lines (a call's parameter list, a switch
// table, a split string, a `.locals` list, a `.custom` blob) is one line here:
// its first line and the lines that continue it.
struct CodeLine {
  std::string_view text;  // every listing line of it, line ends included
  // Code lines only: the label that the line defines ("IL_001a") and the
  // labels that its branch operands name, as they stand in `text`.
  std::string_view label;
  // Instruction lines only: the instruction's name and its operand, the text
  // after the name to the end of the statement.
  std::string_view opcode;
  std::string_view operand;
  std::vector<std::string_view> targetLabels;
  // Filled by ReadCode: the line that each branch operand names.
  std::vector<size_t> targets;
};

// Cuts header lines (the lines before the code size, and the directives after
// the max stack before the code: `.locals`, ...): a line that begins with "."
// or "//" starts a statement, any other continues the one before.
std::vector<CodeLine> ReadDirectives(std::string_view text);

// The part of a method body before its code, and the code: the instruction
// lines (each from its label to the next), exception block lines (`.try`,
// `catch`, `finally`, `fault`, `filter`, braces) and empty lines.
struct BodyParts {
  std::string_view directives;
  std::string_view code;
};
BodyParts SplitBody(std::string_view body);

// Cuts the code into lines and resolves every branch operand to the line of
// its label. Absent when a label is defined twice or a branch names a label
// the code does not define.
std::optional<std::vector<CodeLine>> ReadCode(std::string_view code);

// The text that code lines are compared by: without the label, with each
// branch operand replaced by a mark (the targets are compared apart), and
// white space outside quotes made single.
std::string ComparisonKey(const CodeLine& line);

// What kind of exception block line a code line is, if it is one.
enum class BlockLine { None, Try, Handler, Open, Close };
BlockLine BlockLineKind(const CodeLine& line);

// Whether a line holds nothing but its line end (and spaces).
bool IsBlank(const CodeLine& line);

// The lines of a text, each with its line end.
std::vector<std::string_view> Lines(std::string_view text);

// The columns of spaces before a line's first character.
size_t Indentation(std::string_view text);

// A label's number ("IL_001a" is 0x1a) and a label of a number.
std::optional<uint32_t> LabelNumber(std::string_view label);
std::string LabelOf(uint32_t number);
