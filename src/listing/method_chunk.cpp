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
    if (TakeNumber(*line, kCodeSizeMarker, codeSize)) continue;
    if (TakeNumber(*line, kMaxStackMarker, maxStack)) continue;
    if (codeSize < 0 && maxStack < 0) {
      headText.Append(*line);
    } else {
      bodyText.Append(*line);
    }
  }
}

namespace {

bool IsWordSeparator(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Calls `visit` with each word of a signature: the maximal runs of bytes
// other than space, CR and LF.
template <typename Visit>
void ForEachWord(std::string_view text, Visit visit) {
  size_t i = 0;
  while (true) {
    while (i < text.size() && IsWordSeparator(text[i])) ++i;
    if (i == text.size()) return;
    size_t start = i;
    while (i < text.size() && !IsWordSeparator(text[i])) ++i;
    visit(text.substr(start, i - start));
  }
}

// The words of a signature joined by single spaces.
std::string JoinedWords(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  ForEachWord(text, [&](std::string_view word) {
    if (!joined.empty()) joined += ' ';
    joined.append(word);
  });
  return joined;
}

}  // namespace

void MethodChunk::SplitSignature() {
  // Most signatures are one line with single spaces between the words; their
  // keys are then plain views of the signature and need no bytes of their own.
  std::string_view raw = rawSignature.view();
  size_t firstStart = std::string_view::npos;
  size_t keyStart = std::string_view::npos;
  size_t end = 0;
  bool singleSpaced = true;
  bool singleSpacedFromKey = true;
  ForEachWord(raw, [&](std::string_view word) {
    size_t start = static_cast<size_t>(word.data() - raw.data());
    if (firstStart == std::string_view::npos) {
      firstStart = start;
    } else if (start != end + 1 || raw[end] != ' ') {
      singleSpaced = false;
      if (keyStart != std::string_view::npos) singleSpacedFromKey = false;
    }
    if (keyStart == std::string_view::npos && (word == "instance" || word == "static")) keyStart = start;
    end = start + word.size();
  });
  if (keyStart == std::string_view::npos) {
    signatureKey = Text();
    if (firstStart == std::string_view::npos) firstStart = end;
    std::string_view words = raw.substr(firstStart, end - firstStart);
    wholeSignatureKey = singleSpaced ? Text::View(words) : Text::Owned(JoinedWords(words));
  } else {
    std::string_view words = raw.substr(keyStart, end - keyStart);
    signatureKey = singleSpacedFromKey ? Text::View(words) : Text::Owned(JoinedWords(words));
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
