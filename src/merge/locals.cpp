#include "merge/locals.h"

#include <charconv>

#include "merge/opcodes.h"

namespace {

// The entries of a `.locals` list, each with its spacing made single.
std::vector<std::string> EntriesOf(std::string_view directives) {
  std::vector<std::string> entries;
  for (const CodeLine& line : ReadDirectives(directives)) {
    std::string_view text = line.text.substr(Indentation(line.text));
    if (!text.starts_with(".locals")) continue;
    size_t open = text.find('(');
    if (open == std::string_view::npos) return entries;
    int depth = 0;
    std::string entry;
    for (char ch : text.substr(open + 1)) {
      if (ch == '(' || ch == '[' || ch == '<') ++depth;
      if (ch == ')' || ch == ']' || ch == '>') --depth;
      if (depth < 0 || (depth == 0 && ch == ',')) {
        entries.push_back(entry);
        entry.clear();
        if (depth < 0) break;
        continue;
      }
      bool space = ch == ' ' || ch == '\r' || ch == '\n';
      if (space && (entry.empty() || entry.back() == ' ')) continue;
      entry.push_back(space ? ' ' : ch);
    }
    for (std::string& each : entries) {
      while (!each.empty() && each.back() == ' ') each.pop_back();
    }
    return entries;
  }
  return entries;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A local's entry cut into what it is and its name. A name "V_3" only gives
// the local's place, which an inserted local moves, so it is no part of what
// the local is; a place written before the type ("[3] int32") neither.
Local LocalOf(std::string_view entry) {
  std::string_view rest = entry;
  if (rest.starts_with("[")) {
    size_t close = rest.find("] ");
    if (close != std::string_view::npos && AllDigits(rest.substr(1, close - 1))) rest.remove_prefix(close + 2);
  }
  size_t space = rest.rfind(' ');
  std::string_view name = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  std::string_view type = space == std::string_view::npos ? rest : rest.substr(0, space);
  bool numbersIt = name.starts_with("V_") && AllDigits(name.substr(2));
  return {std::string(entry), std::string(numbersIt ? type : rest), std::string(name)};
}

// The places of `original` in `side` as a subsequence, taking for each the
// first equal local from the front (or from the back, for the last).
std::optional<std::vector<uint32_t>> Embedding(const std::vector<Local>& original, const std::vector<Local>& side,
                                               bool fromTheBack) {
  std::vector<uint32_t> places(original.size());
  size_t at = 0;
  for (size_t k = 0; k < original.size(); ++k) {
    size_t i = fromTheBack ? original.size() - 1 - k : k;
    while (at < side.size() && side[fromTheBack ? side.size() - 1 - at : at].identity != original[i].identity) ++at;
    if (at == side.size()) return std::nullopt;
    places[i] = static_cast<uint32_t>(fromTheBack ? side.size() - 1 - at : at);
    ++at;
  }
  return places;
}

std::optional<uint32_t> NumberOf(std::string_view text) {
  uint32_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// The disassembler's layout: the opcode padded to a column of its own.
constexpr size_t kOpcodeWidth = 11;

}  // namespace

Locals LocalsOf(std::string_view directives) {
  Locals locals;
  for (const std::string& entry : EntriesOf(directives)) {
    locals.list.push_back(LocalOf(entry));
    const std::string& name = locals.list.back().name;
    if (!name.empty()) locals.byName.emplace(name, static_cast<uint32_t>(locals.list.size() - 1));
  }
  return locals;
}

std::optional<std::vector<uint32_t>> PlacesAmongInserted(const Locals& original, const Locals& side) {
  auto front = Embedding(original.list, side.list, false);
  auto back = Embedding(original.list, side.list, true);
  if (!front || front != back) return std::nullopt;
  return front;
}

std::optional<LocalUse> LocalUseOf(const CodeLine& line, const Locals& locals) {
  std::string_view name = line.opcode;
  LocalUse::Kind kind;
  if (name.starts_with("ldloca")) {
    kind = LocalUse::Address;
  } else if (name.starts_with("ldloc")) {
    kind = LocalUse::Load;
  } else if (name.starts_with("stloc")) {
    kind = LocalUse::Store;
  } else {
    return std::nullopt;
  }
  const Opcode* opcode = FindOpcode(name);
  if (!opcode) return std::nullopt;
  if (opcode->operand == Operand::None) {
    auto number = NumberOf(name.substr(name.find('.') + 1));
    if (!number) return std::nullopt;
    return LocalUse{kind, *number};
  }
  std::string_view operand = Trim(line.operand);
  if (auto number = NumberOf(operand)) return LocalUse{kind, *number};
  auto found = locals.byName.find(std::string(operand));
  if (found == locals.byName.end()) return std::nullopt;
  return LocalUse{kind, found->second};
}

std::string InstructionFor(LocalUse use, uint32_t index, const Locals& locals) {
  std::string_view family = use.kind == LocalUse::Address ? "ldloca" : use.kind == LocalUse::Load ? "ldloc" : "stloc";
  if (use.kind != LocalUse::Address && index <= 3) return std::string(family) + "." + std::to_string(index);
  std::string opcode(family);
  if (index <= 255) opcode += ".s";
  opcode.append(opcode.size() < kOpcodeWidth ? kOpcodeWidth - opcode.size() : 1, ' ');
  const std::string& name = index < locals.list.size() ? locals.list[index].name : std::string();
  return opcode + (name.empty() ? std::to_string(index) : name);
}
