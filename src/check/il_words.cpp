#include "check/il_words.h"

#include <algorithm>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Dots, slashes and brackets are left out, so a type such as System.String is not taken for a
// parameter name.
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '@' || c == '`' || c == '?';
}

// Walks `text` once, telling `visit` for each byte whether it stands at top
// level (an opening bracket or quote does, what it encloses does not);
// `visit` answers false to stop the walk.
template <typename Visit>
void WalkTopLevel(std::string_view text, Visit visit) {
  int depth = 0;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Taken before c changes the state, so an opening bracket counts as top level and the one that
    // closes it does not.
    bool topLevel = depth == 0 && quote == 0;
    if (quote) {
      if (c == '\\' && quote == '"') {
        // Inside double quotes a backslash hides the next byte, so an escaped quote does not end
        // the string; neither byte is visited.
        ++i;
        continue;
      }
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '<' || c == '(' || c == '[') {
      ++depth;
    } else if (c == '>' || c == ')' || c == ']') {
      // A stray closing bracket would otherwise make the depth negative and keep the text after it
      // from counting as top level.
      depth = std::max(0, depth - 1);
    }
    if (!visit(i, topLevel)) return;
  }
}

// Keeps the bytes that are not the keywords "class" and "valuetype" where
// they begin a word, at any depth.
std::string WithoutTypeKeywords(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // Judged by what was kept, so the place after a dropped keyword still begins a word: "class
    // Box`1<class B>" becomes "Box`1<B>".
    bool wordStart = out.empty() || out.back() == ' ' || out.back() == '<' || out.back() == ',' ||
                     out.back() == '(';
    if (wordStart) {
      std::string_view rest = text.substr(i);
      bool skipped = false;
      for (std::string_view keyword : {"class ", "valuetype "}) {
        if (rest.starts_with(keyword)) {
          i += keyword.size();
          skipped = true;
          break;
        }
      }
      if (skipped) continue;
    }
    out += text[i++];
  }
  return out;
}

// The canonical spelling of one type: quotes and generic parameter names or
// numbers dropped, no space next to a bracket or comma.
std::string CanonicalType(std::string_view text) {
  std::string reduced = WithoutTypeKeywords(text);
  std::string out;
  for (size_t i = 0; i < reduced.size(); ++i) {
    char c = reduced[i];
    if (c == '\'') continue;
    if (c == '!') {
      // A call writes a number and a declaration a name, so just the marks are kept: !!0 and !!T
      // both become !!, and !0 and !1 read alike.
      out += c;
      if (i + 1 < reduced.size() && reduced[i + 1] == '!') out += reduced[++i];
      if (i + 1 < reduced.size() && reduced[i + 1] == '\'') {
        size_t close = reduced.find('\'', i + 2);
        i = close == std::string::npos ? reduced.size() : close;
        continue;
      }
      while (i + 1 < reduced.size() && IsNameCharacter(reduced[i + 1])) ++i;
      continue;
    }
    // "Func`2<A, B>" loses its blank and equals "Func`2<A,B>"; the blank in "native int" stays.
    if (c == ' ' && (out.empty() || out.back() == ',' || out.back() == '<' || out.back() == '(' ||
                     (i + 1 < reduced.size() && (reduced[i + 1] == '>' || reduced[i + 1] == ',' ||
                                                  reduced[i + 1] == ')')))) {
      continue;
    }
    out += c;
  }
  return out;
}

// [in], [out], [opt] and their runs such as "[in][out]".
bool IsParameterAttribute(std::string_view word) {
  while (!word.empty()) {
    bool matched = false;
    for (std::string_view attribute : {"[in]", "[out]", "[opt]"}) {
      if (word.starts_with(attribute)) {
        word.remove_prefix(attribute.size());
        matched = true;
      }
    }
    if (!matched) return false;
  }
  return true;
}

bool IsParameterName(std::string_view word) {
  if (word.size() >= 2 && word.front() == '\'' && word.back() == '\'') return true;
  return !word.empty() && !(word[0] >= '0' && word[0] <= '9') && std::all_of(word.begin(), word.end(), IsNameCharacter);
}

// Words that need the word after them to make a type ("native int").
bool NeedsFollowingWord(std::string_view word) { return word == "native" || word == "unsigned"; }

}  // namespace

std::vector<std::string_view> TopLevelWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t start = std::string_view::npos;
  WalkTopLevel(text, [&](size_t i, bool topLevel) {
    bool separator = topLevel && IsSpace(text[i]);
    if (separator && start != std::string_view::npos) {
      words.push_back(text.substr(start, i - start));
      start = std::string_view::npos;
    } else if (!separator && start == std::string_view::npos) {
      start = i;
    }
    return true;
  });
  if (start != std::string_view::npos) words.push_back(text.substr(start));
  return words;
}

bool HasWord(std::string_view text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    size_t end = at + word.size();
    if ((at == 0 || IsSpace(text[at - 1])) && (end == text.size() || IsSpace(text[end]))) return true;
  }
  return false;
}

// Empty pieces are kept, and empty text gives one empty piece; ParameterTypes therefore checks for
// an empty list first.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  WalkTopLevel(text, [&](size_t i, bool topLevel) {
    if (topLevel && text[i] == separator) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
    return true;
  });
  pieces.push_back(text.substr(start));
  return pieces;
}

// The needle must not be empty, as its first byte is read; just its start has to stand at top
// level.
size_t FindTopLevel(std::string_view text, std::string_view needle) {
  size_t found = std::string_view::npos;
  WalkTopLevel(text, [&](size_t i, bool topLevel) {
    // The first byte alone rules out nearly every position.
    if (topLevel && text[i] == needle[0] && text.substr(i).starts_with(needle)) {
      found = i;
      return false;
    }
    return true;
  });
  return found;
}

// Parentheses inside quotes do not count. The result is negative when more close than open.
int OpenParentheses(std::string_view text) {
  int open = 0;
  char quote = 0;
  for (char c : text) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      ++open;
    } else if (c == ')') {
      --open;
    }
  }
  return open;
}

// Angle brackets in quotes are part of the name: '<>c' becomes <>c, while List`1<string> becomes
// List`1.
std::string DefinitionName(std::string_view name) {
  std::string out;
  int depth = 0;
  char quote = 0;
  for (char c : name) {
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else if (depth == 0) {
        out += c;
      }
    } else if (c == '\'') {
      quote = c;
    } else if (c == '<') {
      ++depth;
    } else if (c == '>') {
      depth = std::max(0, depth - 1);
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> ParameterTypes(std::string_view list, bool declared) {
  std::string out;
  // An empty list is known to be empty, which is not the same as none, the answer for unknown
  // parameters.
  if (TopLevelWords(list).empty()) return out;
  bool first = true;
  for (std::string_view parameter : SplitTopLevel(list, ',')) {
    std::vector<std::string_view> words;
    for (std::string_view word : TopLevelWords(parameter)) {
      if (word == "...") return std::nullopt;
      if (word == "class" || word == "valuetype" || word.starts_with("marshal(") || IsParameterAttribute(word)) {
        continue;
      }
      words.push_back(word);
    }
    // Needs two words, so an unnamed parameter keeps its type. "native int" stays whole because
    // int follows native; in "native int handle" the word before handle is int, so handle is
    // dropped.
    if (declared && words.size() >= 2 && IsParameterName(words.back()) && !NeedsFollowingWord(words[words.size() - 2])) {
      words.pop_back();
    }
    std::string type;
    for (std::string_view word : words) {
      if (!type.empty()) type += ' ';
      type += word;
    }
    // The flag decides rather than out.empty(), as a first type reduced to nothing still needs its
    // comma.
    if (!first) out += ',';
    out += CanonicalType(type);
    first = false;
  }
  return out;
}

int GenericArity(std::string_view name) {
  // Quoted angle brackets are not found, so '<Main>b__0' has arity 0, while "Clone<class Lib,
  // int32>" has 2.
  size_t open = FindTopLevel(name, "<");
  if (open == std::string_view::npos || name.back() != '>') return 0;
  return static_cast<int>(SplitTopLevel(name.substr(open + 1, name.size() - open - 2), ',').size());
}

std::optional<std::string> MethodShape(std::string_view name, std::optional<std::string> parameters) {
  // Unknown parameters stay unknown; an arity in front would make them look as if they had been
  // read.
  if (!parameters) return parameters;
  int arity = GenericArity(name);
  if (arity == 0) return parameters;
  std::string shape = "<";
  shape += std::to_string(arity);
  shape += '>';
  shape += *parameters;
  return shape;
}
