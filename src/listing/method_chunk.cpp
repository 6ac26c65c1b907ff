#include "listing/method_chunk.h"

#include <string>

#include "listing/columns.h"
#include "listing/line_reader.h"
#include "listing/member_lines.h"
#include "listing/read_error.h"

namespace {
constexpr std::string_view kCodeSizeMarker = "// Code size       ";
constexpr std::string_view kMaxStackMarker = ".maxstack  ";
constexpr std::string_view kEndMarker = "// end of method ";

bool SameOptionalContent(const Text& a, const Text& b, LetterCase letterCase) {
  if (a.present() != b.present()) return false;
  return SameContent(a.view(), b.view(), letterCase);
}

// Takes the number of a code-size or max-stack line: one that begins with
// `marker` after its indentation, followed by a number of 0 or more, while
// `value` is not set yet. A line that merely holds the marker elsewhere (a
// string literal, a comment) or a second such line is an ordinary line and is
// kept as it is. Answers whether the line was taken.
bool TakeNumber(std::string_view line, std::string_view marker, int& value) {
  if (value >= 0) return false;
  size_t start = 0;
  while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
  if (line.compare(start, marker.size(), marker) != 0) return false;
  int number;
  if (!ReadDecimal(line.substr(start + marker.size()), number) || number < 0) return false;
  value = number;
  return true;
}
}  // namespace

// Once both numbers are taken, every line up to the closing one is body text.
// The closing line is the first whose first "}" stands at the method's
// column; finding it by its brace spares looking at each body line.
void MethodChunk::TakeBodyBeforeClosingLine(LineReader& in, size_t column) {
  std::optional<size_t> closing = in.FindLineWithFirstMarkAt('}', column);
  if (!closing || *closing == in.Tell()) return;
  bodyText.Append(in.Between(in.Tell(), *closing));
  in.Seek(*closing);
}

void MethodChunk::Parse(LineReader& in) {
  int depth = Depth();
  size_t column = 2 * static_cast<size_t>(depth);
  std::string_view header = in.ReadLine().value_or(std::string_view());
  if (!KeywordAt(header, kKeyword, column)) {
    throw ReadError{"FATAL ERROR: Got junk '" + std::string(header) + "' in level " +
                    std::to_string(depth) + " where expected method header.\n"};
  }
  rawSignature = ReadSignature(in, header, AfterKeyword(column, kKeyword), column,
                               "FATAL ERROR: Unexpected end of file encountered: could't read method sig!\n");
  SplitSignature();
  while (true) {
    auto line = in.ReadLine();
    if (!line) {
      throw ReadError{"FATAL ERROR: Unexpected end of file encountered: couldn't find code size in:\n" +
                      std::string(rawSignature.view()) + "!\n"};
    }
    if (KeywordAt(*line, "}", column)) {
      endName = EndNameOf(*line, kEndMarker);
      if (!endName.present()) endName = Text::View("***UNKNOWN NAME***");
      return;
    }
    if (TakeNumber(*line, kCodeSizeMarker, codeSize) || TakeNumber(*line, kMaxStackMarker, maxStack)) {
      if (codeSize >= 0 && maxStack >= 0) TakeBodyBeforeClosingLine(in, column);
      continue;
    }
    if (codeSize < 0 && maxStack < 0) {
      headText.Append(*line);
    } else {
      bodyText.Append(*line);
    }
  }
}

namespace {

bool IsWordSeparator(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// The part of a signature from its first word to the end of its last; words
// are the maximal runs of bytes other than space, CR and LF.
std::string_view Words(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && IsWordSeparator(text[first])) ++first;
  size_t last = text.size();
  while (last > first && IsWordSeparator(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Where the first word "instance" or "static" begins, or npos.
size_t KeyStart(std::string_view words) {
  size_t i = 0;
  while (i < words.size()) {
    size_t start = i;
    while (i < words.size() && !IsWordSeparator(words[i])) ++i;
    std::string_view word = words.substr(start, i - start);
    if (word == "instance" || word == "static") return start;
    while (i < words.size() && IsWordSeparator(words[i])) ++i;
  }
  return std::string_view::npos;
}

// The words joined by single spaces. Most signatures are one line with single
// spaces between the words already; they are then a plain view and need no
// bytes of their own. Every method of a listing goes through here, so the
// bytes are looked at once to decide and at most once more to join.
Text JoinedWords(std::string_view words) {
  size_t separators = 0;
  size_t runs = 0;
  bool onlySpaces = true;
  for (size_t i = 0; i < words.size(); ++i) {
    if (!IsWordSeparator(words[i])) continue;
    ++separators;
    onlySpaces &= words[i] == ' ';
    // `words` starts with a word, so a separator always has a byte before it.
    runs += !IsWordSeparator(words[i - 1]);
  }
  if (onlySpaces && separators == runs) return Text::View(words);
  char* out;
  Text joined = Text::Filled(words.size() - separators + runs, &out);
  bool inRun = false;
  for (char c : words) {
    bool separator = IsWordSeparator(c);
    if (!separator) {
      *out++ = c;
    } else if (!inRun) {
      *out++ = ' ';
    }
    inRun = separator;
  }
  return joined;
}

}  // namespace

void MethodChunk::SplitSignature() {
  std::string_view words = Words(rawSignature.view());
  size_t keyStart = KeyStart(words);
  if (keyStart == std::string_view::npos) {
    signatureKey = Text();
    wholeSignatureKey = JoinedWords(words);
  } else {
    signatureKey = JoinedWords(words.substr(keyStart));
    wholeSignatureKey = Text();
  }
}

void MethodChunk::Write(OutputBuffer& out) const {
  int depth = Depth();
  out.Put(prefix.view());
  WriteOpening(out, depth, kKeyword, rawSignature);
  out.Put(headText.view());
  if (bodyText.present()) {
    if (codeSize >= 0) {
      WriteIndent(out, depth + 1);
      out.Put(kCodeSizeMarker);
      out.PutDecimal(codeSize);
      out.Put(" (0x");
      out.PutHex(static_cast<unsigned>(codeSize));
      out.Put(")\r\n");
    }
    if (maxStack >= 0) {
      WriteIndent(out, depth + 1);
      out.Put(kMaxStackMarker);
      out.PutDecimal(maxStack);
      out.Put("\r\n");
    }
    out.Put(bodyText.view());
  }
  WriteClosing(out, depth, kEndMarker, endName);
  WriteBlankLines(out);
}

std::optional<std::string_view> MethodChunk::LookupKey() const {
  return signatureKey.present() ? signatureKey.view() : wholeSignatureKey.view();
}

void MethodChunk::Assign(const MethodChunk& source) {
  CopyCommon(source);
  rawSignature = source.rawSignature;
  headText = source.headText;
  bodyText = source.bodyText;
  endName = source.endName;
  signatureKey = source.signatureKey;
  wholeSignatureKey = source.wholeSignatureKey;
  codeSize = source.codeSize;
  maxStack = source.maxStack;
}

bool MethodChunk::Equals(const MethodChunk& other, LetterCase letterCase) const {
  if (codeSize != other.codeSize || maxStack != other.maxStack) return false;
  if (!rawSignature.present() || !other.rawSignature.present()) return false;
  if (rawSignature.view() != other.rawSignature.view()) return false;
  return SameOptionalContent(headText, other.headText, letterCase) &&
         SameOptionalContent(bodyText, other.bodyText, letterCase);
}

bool MethodChunk::SameIdentity(const MethodChunk& other) const {
  if (signatureKey.present() != other.signatureKey.present()) return false;
  if (signatureKey.present()) return signatureKey.view() == other.signatureKey.view();
  return wholeSignatureKey.view() == other.wholeSignatureKey.view();
}
