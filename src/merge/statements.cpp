#include "merge/statements.h"

#include <string_view>

#include "merge/opcodes.h"

namespace {

struct StackEffect {
  int pops, pushes;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimmedOf(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The end of a quoted name or string that begins at `at`.
size_t AfterQuoted(std::string_view text, size_t at) {
  char quote = text[at];
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == quote) {
      return i + 1;
    }
  }
  return text.size();
}

// The parameters of a signature: the entries of its last parenthesised list,
// without the `...` that begins a vararg call's extra arguments. Absent when
// the brackets do not pair.
std::optional<int> ParameterCount(std::string_view signature) {
  size_t open = std::string_view::npos, close = std::string_view::npos;
  int depth = 0;
  for (size_t i = 0; i < signature.size();) {
    char c = signature[i];
    if (c == '\'' || c == '"') {
      i = AfterQuoted(signature, i);
      continue;
    }
    if (c == '(' && depth++ == 0) open = i;
    if (c == ')' && --depth == 0) close = i;
    if (depth < 0) return std::nullopt;
    ++i;
  }
  if (depth != 0 || open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
  std::string_view list = signature.substr(open + 1, close - open - 1);
  int count = 0;
  size_t entryStart = 0;
  depth = 0;
  auto addEntry = [&](size_t end) {
    std::string_view entry = TrimmedOf(list.substr(entryStart, end - entryStart));
    if (!entry.empty() && entry != "...") ++count;
    entryStart = end + 1;
  };
  for (size_t i = 0; i < list.size();) {
    char c = list[i];
    if (c == '\'' || c == '"') {
      i = AfterQuoted(list, i);
      continue;
    }
    if (c == '(' || c == '[' || c == '<') ++depth;
    if (c == ')' || c == ']' || c == '>') --depth;
    if (depth < 0) return std::nullopt;
    if (c == ',' && depth == 0) addEntry(i);
    ++i;
  }
  if (depth != 0) return std::nullopt;
  addEntry(list.size());
  return count;
}

// What a call, calli or newobj pops and pushes: its parameters, `this` for
// an instance method (newobj makes it), calli's function pointer; its return
// value unless it is void.
std::optional<StackEffect> CallEffect(const Opcode& opcode, std::string_view operand) {
  bool instance = false;
  std::string_view rest = TrimmedOf(operand);
  for (;;) {
    size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    if (word != "instance" && word != "explicit" && word != "default" && word != "vararg" && word != "unmanaged" &&
        word != "cdecl" && word != "stdcall" && word != "thiscall" && word != "fastcall") {
      break;
    }
    instance = instance || word == "instance";
    rest = TrimmedOf(rest.substr(end));
  }
  bool returnsVoid = rest.starts_with("void") && rest.size() > 4 && IsSpace(rest[4]);
  auto parameters = ParameterCount(rest);
  if (!parameters) return std::nullopt;
  int pops = *parameters;
  if (opcode.name == "newobj") return StackEffect{pops, 1};
  if (instance) ++pops;
  if (opcode.operand == Operand::CallSite) ++pops;
  return StackEffect{pops, returnsVoid ? 0 : 1};
}

std::optional<StackEffect> EffectOf(const Opcode& opcode, const CodeLine& line, int depth) {
  if (opcode.pops == kFromSignature || opcode.pushes == kFromSignature) return CallEffect(opcode, line.operand);
  int pops = opcode.pops == kAllOfTheStack ? depth : opcode.pops;
  return StackEffect{pops, opcode.pushes};
}

bool StartsWord(std::string_view text, std::string_view word) {
  text = TrimmedOf(text);
  return text.starts_with(word) && (text.size() == word.size() || IsSpace(text[word.size()]));
}

// Follows the stack through the code once, in the order of the lines.
class StackWalk {
 public:
  explicit StackWalk(const std::vector<CodeLine>& lines)
      : lines_(lines), entry_(lines.size(), -1), branchedTo_(lines.size(), -1), starts_(lines.size(), false) {}

  std::optional<std::vector<size_t>> Cut() {
    for (size_t i = 0; i < lines_.size(); ++i) {
      const CodeLine& line = lines_[i];
      bool ok = !line.label.empty() ? Instruction(i) : BlockLineKind(line) != BlockLine::None ? Block(i) : Other(i);
      if (!ok) return std::nullopt;
    }
    if (afterPrefix_) return std::nullopt;
    return Numbered();
  }

 private:
  bool Instruction(size_t i) {
    const CodeLine& line = lines_[i];
    const Opcode* opcode = FindOpcode(line.opcode);
    if (!opcode) return false;
    if (branchedTo_[i] >= 0) {
      if (known_ && depth_ != branchedTo_[i]) return false;
      depth_ = branchedTo_[i];
    } else if (!known_) {
      // After a jump the stack is empty unless an earlier branch says
      // otherwise (ECMA-335, Partition III, 1.7.5).
      depth_ = 0;
    }
    known_ = true;
    entry_[i] = depth_;
    starts_[i] = atBlockStart_ || (depth_ == 0 && !afterPrefix_);
    atBlockStart_ = false;
    auto effect = EffectOf(*opcode, line, depth_);
    if (!effect || effect->pops > depth_) return false;
    depth_ -= effect->pops;
    for (size_t target : line.targets) {
      if (!Branch(i, target, opcode->operand == Operand::Switch)) return false;
    }
    depth_ += effect->pushes;
    known_ = opcode->flow != Flow::BlockEnd;
    afterPrefix_ = opcode->flow == Flow::Prefix;
    return true;
  }

  bool Branch(size_t from, size_t to, bool isSwitch) {
    if (to <= from) {
      if (entry_[to] != depth_) return false;
    } else {
      if (branchedTo_[to] >= 0 && branchedTo_[to] != depth_) return false;
      branchedTo_[to] = depth_;
    }
    if (depth_ > 0) {
      joined_.push_back({from, to});
    } else {
      emptyBranches_.push_back({from, to, isSwitch});
    }
    return true;
  }

  // `.try`, handler and brace lines: the stack is empty at each; a block
  // opens with the exception on the stack after `catch` and `filter`, and
  // for the handler that follows a filter's block.
  bool Block(size_t i) {
    if ((known_ && depth_ != 0) || afterPrefix_) return false;
    starts_[i] = true;
    const CodeLine& line = lines_[i];
    switch (BlockLineKind(line)) {
      case BlockLine::Try:
        openDepth_ = 0;
        break;
      case BlockLine::Handler:
        openDepth_ = StartsWord(line.text, "catch") || StartsWord(line.text, "filter") ? 1 : 0;
        break;
      case BlockLine::Open:
        opened_.push_back(StartsWord(lines_[lastBlockLine_].text, "filter"));
        depth_ = openDepth_;
        known_ = true;
        atBlockStart_ = true;
        break;
      case BlockLine::Close:
        if (opened_.empty()) return false;
        openDepth_ = opened_.back() ? 1 : 0;  // a filter's handler
        opened_.pop_back();
        known_ = false;
        break;
      case BlockLine::None:
        break;
    }
    lastBlockLine_ = i;
    return true;
  }

  // An empty line or a comment: part of the statement around it.
  bool Other(size_t i) {
    starts_[i] = (!known_ || depth_ == 0) && !afterPrefix_;
    return true;
  }

  // No statement begins inside the span of a branch that carries values (from
  // the line after the lower of its two ends through the higher). A branch
  // with an empty stack whose target is inside such a span (the other arm of
  // a conditional expression) joins the statements from it to its target;
  // a switch into one is code that the statements cannot follow.
  bool JoinSpans() {
    for (size_t done = 0; done < joined_.size();) {
      std::vector<int> spans(lines_.size() + 1, 0);
      for (; done < joined_.size(); ++done) {
        auto [from, to] = joined_[done];
        ++spans[std::min(from, to) + 1];
        --spans[std::max(from, to) + 1];
      }
      int open = 0;
      for (size_t i = 0; i < lines_.size(); ++i) {
        open += spans[i];
        if (open > 0) starts_[i] = false;
      }
      for (const EmptyBranch& branch : emptyBranches_) {
        if (starts_[branch.to] || branch.joined) continue;
        if (branch.isSwitch) return false;
        joined_.push_back({branch.from, branch.to});
      }
      for (EmptyBranch& branch : emptyBranches_) branch.joined = branch.joined || !starts_[branch.to];
    }
    return true;
  }

  // An object or collection initialiser (`new List<int> { 1, 2 }`): after a
  // newobj, each `dup ... call`, `callvirt` or `stfld` that takes the new
  // object's copy off the stack again is a statement of its own, as the
  // `list.Add(1);` that another compiler makes of it.
  void CutInitialisers() {
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (entry_[i] < 0 || lines_[i].opcode != "newobj") continue;
      size_t link = NextInstruction(i);
      if (link == lines_.size() || lines_[link].opcode != "dup") continue;
      const int base = entry_[link];
      while (link < lines_.size() && lines_[link].opcode == "dup") {
        size_t last = link;
        size_t next = NextInstruction(link);
        while (next < lines_.size() && entry_[next] > base) {
          last = next;
          next = NextInstruction(next);
        }
        std::string_view taker = lines_[last].opcode;
        if (next == lines_.size() || entry_[next] != base ||
            (taker != "call" && taker != "callvirt" && taker != "stfld")) {
          break;
        }
        starts_[link] = true;
        starts_[next] = true;
        link = next;
      }
    }
  }

  size_t NextInstruction(size_t i) const {
    do {
      ++i;
    } while (i < lines_.size() && entry_[i] < 0);
    return i;
  }

  std::optional<std::vector<size_t>> Numbered() {
    CutInitialisers();
    if (!JoinSpans()) return std::nullopt;
    std::vector<size_t> numbers(lines_.size());
    size_t number = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (starts_[i] && i > 0) ++number;
      numbers[i] = number;
    }
    return numbers;
  }

  const std::vector<CodeLine>& lines_;
  std::vector<int> entry_;       // the stack depth before each instruction visited
  std::vector<int> branchedTo_;  // the depth that branches before it bring to an instruction
  std::vector<bool> starts_;     // whether a line begins a statement
  struct EmptyBranch {
    size_t from, to;
    bool isSwitch;
    bool joined = false;
  };
  std::vector<std::pair<size_t, size_t>> joined_;  // branches whose two ends are in one statement
  std::vector<EmptyBranch> emptyBranches_;
  std::vector<bool> opened_;  // for each open block, whether it is a filter's
  int depth_ = 0;
  bool known_ = true;  // false after a jump, until a branch target says
  bool afterPrefix_ = false;
  bool atBlockStart_ = false;
  int openDepth_ = 0;
  size_t lastBlockLine_ = 0;
};

}  // namespace

std::optional<std::vector<size_t>> CutStatements(const std::vector<CodeLine>& lines) {
  return StackWalk(lines).Cut();
}
