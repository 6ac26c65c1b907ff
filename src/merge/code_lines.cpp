#include "merge/code_lines.h"

#include <charconv>
#include <unordered_map>

#include "merge/opcodes.h"

namespace {

constexpr std::string_view kLabelStart = "IL_";

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(Indentation(text), text.size()));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  return text;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsNameChar(char c) {
  return IsHexDigit(c) || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '_' || c == '$' || c == '@' ||
         c == '`' || c == '?' || c == '.';
}

// The length of a label ("IL_" and hex digits) at the start of `text`, or 0.
size_t LabelLength(std::string_view text) {
  if (!text.starts_with(kLabelStart)) return 0;
  size_t end = kLabelStart.size();
  while (end < text.size() && IsHexDigit(text[end])) ++end;
  return end > kLabelStart.size() ? end : 0;
}

// The label that a line defines: "IL_001a" when the line begins "IL_001a:".
std::string_view DefinedLabel(std::string_view line) {
  std::string_view rest = line.substr(std::min(Indentation(line), line.size()));
  size_t length = LabelLength(rest);
  // The size check guards the index after it. Without the colon a label is only a mention, so a
  // switch table row such as "IL_0010," continues its statement.
  if (length == 0 || length >= rest.size() || rest[length] != ':') return {};
  return rest.substr(0, length);
}

bool StartsWithWord(std::string_view text, std::string_view word) {
  // The next character must not extend the word: "catch [x]" matches "catch", "catch_all" does
  // not.
  return text.starts_with(word) && (text.size() == word.size() || !IsNameChar(text[word.size()]));
}

BlockLine BlockKindOf(std::string_view line) {
  std::string_view text = Trimmed(line);
  if (StartsWithWord(text, ".try")) return BlockLine::Try;
  for (std::string_view handler : {"catch", "finally", "fault", "filter"}) {
    if (StartsWithWord(text, handler)) return BlockLine::Handler;
  }
  if (text.starts_with("{")) return BlockLine::Open;
  if (text.starts_with("}")) return BlockLine::Close;
  return BlockLine::None;
}

bool IsBranch(std::string_view name) {
  const Opcode* opcode = FindOpcode(name);
  return opcode && (opcode->operand == Operand::Branch || opcode->operand == Operand::Switch);
}

// The labels that a branch's operands name, in their order.
std::vector<std::string_view> OperandLabels(std::string_view text, size_t from) {
  std::vector<std::string_view> labels;
  for (size_t at = text.find(kLabelStart, from); at != std::string_view::npos; at = text.find(kLabelStart, at + 1)) {
    // Skips "IL_" inside a longer name, as in "xIL_0010".
    if (at > 0 && IsNameChar(text[at - 1])) continue;
    size_t length = LabelLength(text.substr(at));
    // Hex digits that run on into other name characters make a name, not a label: "IL_0010x" is
    // rejected.
    if (length == 0 || (at + length < text.size() && IsNameChar(text[at + length]))) continue;
    labels.push_back(text.substr(at, length));
  }
  return labels;
}

bool IsSpaceOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Appends a text with each run of white space outside quotes made one space,
// and none at its start: a line re-indented, re-spaced or wrapped anew reads
// the same.
void AppendSpacedSingly(std::string_view text, std::string& key) {
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      key.push_back(c);
      if (c == '\\' && i + 1 < text.size()) {
        key.push_back(text[++i]);
      } else if (c == quote) {
        quote = 0;
      }
      continue;
    }
    if (IsSpaceOrLineEnd(c)) {
      if (!key.empty() && key.back() != ' ' && key.back() != '\x01') key.push_back(' ');
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    key.push_back(c);
  }
}

// Fills in a code line's label and branch operands.
void ReadLabels(CodeLine& line) {
  line.label = DefinedLabel(line.text);
  if (line.label.empty()) return;
  size_t opcodeStart = line.label.data() + line.label.size() + 1 - line.text.data();
  while (opcodeStart < line.text.size() && line.text[opcodeStart] == ' ') ++opcodeStart;
  size_t opcodeEnd = opcodeStart;
  while (opcodeEnd < line.text.size() && line.text[opcodeEnd] > ' ') ++opcodeEnd;
  line.opcode = line.text.substr(opcodeStart, opcodeEnd - opcodeStart);
  line.operand = line.text.substr(opcodeEnd);
  if (IsBranch(line.opcode)) {
    line.targetLabels = OperandLabels(line.text, opcodeEnd);
  }
}

// Whether a listing line begins a code line rather than continuing one.
bool BeginsCodeLine(std::string_view line) {
  std::string_view text = Trimmed(line);
  return text.empty() || text.starts_with(".") || text.starts_with("//") || !DefinedLabel(line).empty() ||
         BlockKindOf(line) != BlockLine::None;
}

bool BeginsDirective(std::string_view line) {
  std::string_view text = Trimmed(line);
  return text.empty() || text.starts_with(".") || text.starts_with("//");
}

// Groups listing lines into statements: a line for which `begins` holds starts
// one, any other line continues the one before (or starts the first).
template <typename Begins>
std::vector<CodeLine> Statements(std::string_view text, Begins begins) {
  std::vector<CodeLine> statements;
  bool continuable = false;
  for (std::string_view line : Lines(text)) {
    if (continuable && !begins(line)) {
      CodeLine& last = statements.back();
      last.text = std::string_view(last.text.data(), last.text.size() + line.size());
      continue;
    }
    statements.push_back({line, {}, {}, {}, {}, {}});
    continuable = !Trimmed(line).empty();
  }
  return statements;
}

}  // namespace

size_t Indentation(std::string_view text) {
  size_t column = 0;
  while (column < text.size() && text[column] == ' ') ++column;
  return column;
}

std::vector<CodeLine> ReadDirectives(std::string_view text) { return Statements(text, BeginsDirective); }

BodyParts SplitBody(std::string_view body) {
  size_t start = 0;
  for (std::string_view line : Lines(body)) {
    if (!DefinedLabel(line).empty() || BlockKindOf(line) != BlockLine::None) break;
    // Lines keep their line ends, so the sizes add up to an exact offset. If no code line is
    // found, the code part is empty.
    start += line.size();
  }
  return {body.substr(0, start), body.substr(start)};
}

std::optional<std::vector<CodeLine>> ReadCode(std::string_view code) {
  std::vector<CodeLine> lines = Statements(code, BeginsCodeLine);
  std::unordered_map<std::string_view, size_t> lineOfLabel;
  for (size_t i = 0; i < lines.size(); ++i) {
    ReadLabels(lines[i]);
    // emplace refuses a label that is already there, which is how a second definition shows.
    if (!lines[i].label.empty() && !lineOfLabel.emplace(lines[i].label, i).second) return std::nullopt;
  }
  // Needs a second pass, since a branch may name a label defined further down.
  for (CodeLine& line : lines) {
    for (std::string_view label : line.targetLabels) {
      auto found = lineOfLabel.find(label);
      if (found == lineOfLabel.end()) return std::nullopt;
      // Keeps targets parallel to targetLabels, index by index.
      line.targets.push_back(found->second);
    }
  }
  return lines;
}

std::string ComparisonKey(const CodeLine& line) {
  std::string key;
  size_t at = 0;
  if (!line.label.empty()) at = line.label.data() + line.label.size() + 1 - line.text.data();
  for (std::string_view target : line.targetLabels) {
    size_t start = target.data() - line.text.data();
    AppendSpacedSingly(line.text.substr(at, start - at), key);
    key.push_back('\x01');
    at = start + target.size();
  }
  AppendSpacedSingly(line.text.substr(at), key);
  return key;
}

BlockLine BlockLineKind(const CodeLine& line) {
  if (!line.label.empty()) return BlockLine::None;
  return BlockKindOf(line.text);
}

bool IsBlank(const CodeLine& line) { return Trimmed(line.text).empty(); }

std::optional<uint32_t> LabelNumber(std::string_view label) {
  if (!label.starts_with(kLabelStart)) return std::nullopt;
  uint32_t number = 0;
  auto digits = label.substr(kLabelStart.size());
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
  // The digits must be used up: "IL_1g" stops early, a bare "IL_" has none, and a value over 32
  // bits is out of range.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

std::string LabelOf(uint32_t number) {
  // A 32-bit number has at most eight hex digits, so the conversion fits.
  char digits[9];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, number, 16);
  std::string label(kLabelStart);
  // Pads to at least four digits: 0x1a gives "IL_001a", while 0x12345 has five and gets no zeros.
  for (ptrdiff_t pad = 4 - (end - digits); pad > 0; --pad) label.push_back('0');
  label.append(digits, end);
  return label;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // Takes the line end along; a last line without one runs to the end of the text. "a\n" is one
    // line, and empty text has none.
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}
