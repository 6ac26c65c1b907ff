#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading type and member names out of listing text, the way references in
// code and declarations write them. "Top level" means outside brackets of
// every kind (<>, (), []) and outside quoted names and strings, so that a
// generic argument list or a parameter list counts as part of one word.

// The words of `text`, split at top-level white space.
std::vector<std::string_view> TopLevelWords(std::string_view text);

// Whether `word` stands in `text` between white space (or the text's ends):
// for attribute words, which stand outside brackets and quotes.
bool HasWord(std::string_view text, std::string_view word);

// The pieces of `text` between top-level `separator`s, white space kept.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator);

// Where `needle` (not empty) first begins at top level in `text`, or npos.
size_t FindTopLevel(std::string_view text, std::string_view needle);

// How much deeper `text` ends in parentheses than it began: above 0 while a
// parameter list runs on over the next line.
int OpenParentheses(std::string_view text);

// A type or member name as its definition is named: generic arguments or
// parameters dropped wherever they stand, quotes dropped, so that a
// reference to "Outer`1<int32>/'<>c'" and the declarations "Outer`1<T>" and
// "'<>c'" give "Outer`1/<>c".
std::string DefinitionName(std::string_view name);

// How many generic parameters or arguments a method's name has: 0 for
// "Clone", 1 for "Clone<T>" and "Clone<class Map>".
int GenericArity(std::string_view name);

// A method's generic arity and parameter types as one key, so that a
// generic method is never taken for a plain one of the same parameters.
std::optional<std::string> MethodShape(std::string_view name, std::optional<std::string> parameters);

// The parameter types of a method signature's list (the text between its
// parentheses) in the form that a reference and a declaration share:
// parameter names (`declared`), [in]/[out]/[opt], marshal(...), the
// class/valuetype keywords and the names and numbers of generic parameters
// (!0, !T, !!0, !!T are all "!" or "!!") left out, white space reduced. None
// when the list has a form that cannot be compared with certainty (a
// vararg sentinel).
std::optional<std::string> ParameterTypes(std::string_view list, bool declared);
