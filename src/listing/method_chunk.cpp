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
                               "FATAL ERROR: Unexpected end of file encountered: couldn't read method sig!\n");
  while (true) {
    auto line = in.ReadLine();
    if (!line) {
      throw ReadError{"FATAL ERROR: Unexpected end of file encountered: couldn't find code size in:\n" +
                      std::string(rawSignature.view()) + "!\n"};
    }
    if (KeywordAt(*line, "}", column)) {
      endName = EndNameOf(*line, kEndMarker);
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

// The part of a signature from its first word to the end of its last.
std::string_view Words(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && IsWordSeparator(text[first])) ++first;
  size_t last = text.size();
  while (last > first && IsWordSeparator(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Reads words one at a time from text that begins with a word.
class WordCursor {
 public:
  explicit WordCursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }
  size_t Position() const { return at_; }
  std::string_view Next() {
    size_t start = at_;
    while (at_ < text_.size() && !IsWordSeparator(text_[at_])) ++at_;
    std::string_view word = text_.substr(start, at_ - start);
    while (at_ < text_.size() && IsWordSeparator(text_[at_])) ++at_;
    return word;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

struct Identity {
  bool keyed;              // begins with "instance" or "static"
  std::string_view words;  // from its first word to the end of its last
};

bool IsKeyWord(std::string_view word) { return word == "instance" || word == "static"; }

Identity IdentityOf(const Text& rawSignature) {
  std::string_view words = Words(rawSignature.view());
  WordCursor cursor(words);
  while (!cursor.AtEnd()) {
    size_t start = cursor.Position();
    if (IsKeyWord(cursor.Next())) return {true, words.substr(start)};
  }
  return {false, words};
}

bool SameWords(std::string_view a, std::string_view b) {
  // Most signatures are laid out alike; then the bytes decide at once.
  if (a == b) return true;
  WordCursor x(a);
  WordCursor y(b);
  while (!x.AtEnd() && !y.AtEnd()) {
    if (x.Next() != y.Next()) return false;
  }
  return x.AtEnd() && y.AtEnd();
}

uint64_t WithWord(uint64_t hash, uint64_t wordHash) { return (hash ^ wordHash) * 0x100000001B3ull; }

// A hash of the identity's words, equal for equal word sequences whatever
// lies between the words. One pass: the hash of all words and that of the
// words from the first key word on are kept side by side.
uint64_t IdentityHash(const Text& rawSignature) {
  uint64_t all = 0;
  uint64_t fromKey = 0;
  bool keyed = false;
  WordCursor cursor(Words(rawSignature.view()));
  while (!cursor.AtEnd()) {
    std::string_view word = cursor.Next();
    keyed = keyed || IsKeyWord(word);
    uint64_t wordHash = KeyHash(word);
    all = WithWord(all, wordHash);
    if (keyed) fromKey = WithWord(fromKey, wordHash);
  }
  return keyed ? fromKey ^ 1 : all;
}

}  // namespace

void MethodChunk::Write(OutputBuffer& out) const {
  int depth = Depth();
  out.Put(prefix.view());
  WriteOpening(out, depth, kKeyword, rawSignature);
  out.Put(headText.view());
  // A disassembler writes the numbers' lines only above code, and every body
  // it writes holds some; numbers with no body lines below them are not
  // written, though the chunk keeps them.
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

std::optional<uint64_t> MethodChunk::LookupHash() const { return IdentityHash(rawSignature); }

void MethodChunk::Assign(const MethodChunk& source) {
  CopyCommon(source);
  rawSignature = source.rawSignature;
  headText = source.headText;
  bodyText = source.bodyText;
  endName = source.endName;
  codeSize = source.codeSize;
  maxStack = source.maxStack;
}

bool MethodChunk::Equals(const MethodChunk& other) const {
  if (codeSize != other.codeSize || maxStack != other.maxStack) return false;
  if (!rawSignature.present() || !other.rawSignature.present()) return false;
  if (rawSignature.view() != other.rawSignature.view()) return false;
  return SameText(headText, other.headText) && SameText(bodyText, other.bodyText);
}

bool MethodChunk::SameIdentity(const MethodChunk& other) const {
  Identity self = IdentityOf(rawSignature);
  Identity that = IdentityOf(other.rawSignature);
  return self.keyed == that.keyed && SameWords(self.words, that.words);
}
