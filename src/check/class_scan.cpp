#include "check/class_scan.h"

#include <cstring>

namespace {

// Whether only spaces stand before `column` in a line longer than that.
bool OnlySpacesBefore(std::string_view line, size_t column) {
  for (size_t i = 0; i < column; ++i) {
    if (line[i] != ' ') return false;
  }
  return true;
}

// The text of a line from `column` on when only spaces stand before it,
// else empty.
std::string_view AtColumn(std::string_view line, size_t column) {
  if (line.size() <= column || !OnlySpacesBefore(line, column)) return {};
  return line.substr(column);
}

// Whether the line has `c` at `column` with only spaces before it. The byte
// at the column is looked at first: most lines are a method body's, indented
// deeper, and fail on that one byte.
bool StartsAt(std::string_view line, size_t column, char c) {
  return line.size() > column && line[column] == c && OnlySpacesBefore(line, column);
}

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

class Lines {
 public:
  explicit Lines(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return position_ >= bytes_.size(); }
  size_t position() const { return position_; }
  // The next line with its line end.
  std::string_view Next() {
    const char* end = static_cast<const char*>(std::memchr(bytes_.data() + position_, '\n', bytes_.size() - position_));
    size_t length = end ? static_cast<size_t>(end - (bytes_.data() + position_)) + 1 : bytes_.size() - position_;
    std::string_view line = bytes_.substr(position_, length);
    position_ += length;
    return line;
  }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
};

constexpr std::string_view kClass = ".class ";
constexpr std::string_view kMethod = ".method ";
constexpr std::string_view kField = ".field ";

}  // namespace

ScannedClass ScanClass(std::string_view bytes, size_t column) {
  ScannedClass scanned;
  Lines lines(bytes);
  std::string_view header = AtColumn(WithoutLineEnd(lines.Next()), column);
  if (header.starts_with(kClass)) scanned.header = header.substr(kClass.size());
  size_t extendsBegin = lines.position();
  while (!lines.done()) {
    size_t lineBegin = lines.position();
    if (StartsAt(lines.Next(), column, '{')) {
      scanned.extendsText = bytes.substr(extendsBegin, lineBegin - extendsBegin);
      break;
    }
  }
  size_t members = column + 2;
  while (!lines.done()) {
    size_t lineBegin = lines.position();
    std::string_view line = lines.Next();
    if (StartsAt(line, column, '}')) break;
    if (!StartsAt(line, members, '.')) continue;
    std::string_view text = line.substr(members);
    if (text.starts_with(kField)) {
      scanned.fieldLines.push_back(WithoutLineEnd(text.substr(kField.size())));
    } else if (text.starts_with(kMethod)) {
      size_t signatureBegin = lineBegin + members + kMethod.size();
      size_t signatureEnd = bytes.size();
      while (!lines.done()) {
        size_t at = lines.position();
        if (StartsAt(lines.Next(), members, '{')) {
          signatureEnd = at;
          break;
        }
      }
      scanned.methodSignatures.push_back(bytes.substr(signatureBegin, signatureEnd - signatureBegin));
    } else if (text.starts_with(kClass)) {
      while (!lines.done() && !StartsAt(lines.Next(), members, '}')) {
      }
      scanned.nestedClasses.push_back(bytes.substr(lineBegin, lines.position() - lineBegin));
    }
  }
  return scanned;
}
