#include "listing/columns.h"

#include <climits>

bool KeywordAt(std::string_view line, std::string_view keyword, size_t column) {
  if (line.size() < column + keyword.size()) return false;
  // Every line of a listing is asked for a keyword or two; most differ in the
  // first byte, which is cheaper to look at than a call to compare.
  if (!keyword.empty() && line[column] != keyword[0]) return false;
  if (line.compare(column, keyword.size(), keyword) != 0) return false;
  // Any earlier occurrence starts before `column` and so lies in this span.
  return column == 0 || line.substr(0, column + keyword.size() - 1).find(keyword) == std::string_view::npos;
}

std::string_view RestFrom(std::string_view line, size_t column) {
  return column < line.size() ? line.substr(column) : std::string_view();
}

std::string_view CutAtLineEnd(std::string_view text) {
  size_t end = 0;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  return text.substr(0, end);
}

static bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool ReadDecimal(std::string_view text, int& value) {
  size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[i] - '0');
  }
  long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT_MAX) signedValue = INT_MAX;
  if (signedValue < INT_MIN) signedValue = INT_MIN;
  value = static_cast<int>(signedValue);
  return true;
}

bool ContinuesAttribute(std::string_view line, size_t column) {
  size_t firstByte = line.find_first_not_of(' ');
  return firstByte != std::string_view::npos && firstByte > column;
}
