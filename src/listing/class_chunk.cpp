#include "listing/class_chunk.h"

#include <array>
#include <string>

#include "chunks/text_chunks.h"
#include "listing/accessor_block_chunk.h"
#include "listing/columns.h"
#include "listing/field_chunk.h"
#include "listing/line_reader.h"
#include "listing/method_chunk.h"
#include "listing/read_children.h"
#include "listing/read_error.h"

namespace {

// The ILAsm class attribute words. A word missing here would start the name,
// so that a release or mod adding it ([Serializable], say) would seem to
// delete the class and add another.
constexpr std::array<std::string_view, 23> classAttributeWords = {
    "static",     "public",      "assembly",      "family",       "private",         "abstract",
    "ansi",       "auto",        "beforefieldinit", "explicit",   "interface",       "nested",
    "sealed",     "sequential",  "serializable",  "unicode",      "autochar",        "import",
    "specialname", "rtspecialname", "famandassem", "famorassem",  "windowsruntime"};

bool BeginsWithAttributeWord(std::string_view text) {
  if (text.empty()) return false;
  // Every header is tried against every word: the first letter rules out
  // nearly all of them without a call.
  for (std::string_view word : classAttributeWords) {
    if (word[0] == text[0] && text.starts_with(word)) return true;
  }
  return false;
}

const std::string kFatal = "A fatal error occurred reading file: ";

bool SameMemberIdentity(const Chunk& child, const Chunk& query) {
  switch (query.Kind()) {
    case ChunkKind::Class:
      return static_cast<const ClassChunk&>(child).SameIdentity(static_cast<const ClassChunk&>(query));
    case ChunkKind::Method:
      return static_cast<const MethodChunk&>(child).SameIdentity(static_cast<const MethodChunk&>(query));
    case ChunkKind::Field:
      return static_cast<const FieldChunk&>(child).SameIdentity(static_cast<const FieldChunk&>(query));
    case ChunkKind::Property:
    case ChunkKind::Event:
      return static_cast<const AccessorBlockChunk&>(child).SameIdentity(
          static_cast<const AccessorBlockChunk&>(query));
    default:
      return false;
  }
}

bool SameLineText(const Chunk& child, const Chunk& query) {
  return static_cast<const LineChunk&>(child).Equals(query);
}

}  // namespace

// Reads the header line and the lines up to the "{" line, and leaves the
// reader at that line.
void ClassChunk::ParseHeader(LineReader& in) {
  extendsText = Text();
  size_t column = 2 * static_cast<size_t>(Depth());
  auto header = in.ReadLine();
  if (!header) throw ReadError{kFatal + "Could not get class name!\n"};
  std::string_view line = *header;
  if (!KeywordAt(line, kKeyword, column)) {
    throw ReadError{kFatal + "Class name '" + std::string(line) + "' is garbled!\n"};
  }
  size_t space = line.find(' ', column + 1);
  if (space == std::string_view::npos) {
    throw ReadError{kFatal + "Class name '" + std::string(line) + "' is garbled!\n"};
  }
  size_t wordsStart = space + 1;
  size_t nameStart = wordsStart;
  while (BeginsWithAttributeWord(line.substr(nameStart))) {
    size_t nextSpace = line.find(' ', nameStart);
    if (nextSpace == std::string_view::npos) break;
    nameStart = nextSpace + 1;
  }
  attributes = Text::View(nameStart == wordsStart ? line.substr(wordsStart, 0)
                                                  : line.substr(wordsStart, nameStart - 1 - wordsStart));
  // Without attribute words the header is written back with two spaces
  // before the name; skipping blanks here keeps the name the same on every
  // read of such a header.
  if (nameStart == wordsStart) {
    while (nameStart < line.size() && line[nameStart] == ' ') ++nameStart;
  }
  name = Text::View(CutAtLineEnd(line.substr(nameStart)));

  while (true) {
    size_t lineStart = in.Tell();
    auto next = in.ReadLine();
    if (!next) {
      throw ReadError{"FATAL ERROR: Unexpected end of file reading class '" + std::string(name.view()) +
                      "'\r\n"};
    }
    if (KeywordAt(*next, "{", column)) {
      in.Seek(lineStart);
      break;
    }
    extendsText.Append(*next);
  }
}

void ClassChunk::Parse(LineReader& in) {
  size_t start = in.Tell();
  ParseHeader(in);
  ReadChildren(*this, in);
  listingBytes = in.Between(start, in.Tell());
}

void ClassChunk::Write(OutputBuffer& out) const {
  out.Put(prefix.view());
  WriteIndent(out, Depth());
  out.Put(kKeyword);
  out.Put(' ');
  out.Put(attributes.view());
  out.Put(' ');
  out.Put(name.view());
  out.Put("\r\n");
  out.Put(extendsText.view());
  ContainerChunk::Write(out);
  WriteBlankLines(out);
}

bool ClassChunk::SameIdentity(const ClassChunk& other) const {
  // Walking up both chains level by level also compares the depths: chains
  // of different length end in a document on one side and a class on the other.
  const ClassChunk* self = this;
  const ClassChunk* that = &other;
  while (true) {
    if (self->name.view() != that->name.view()) return false;
    const ContainerChunk* selfParent = self->parent;
    const ContainerChunk* thatParent = that->parent;
    if (!selfParent || !thatParent) return false;
    if (selfParent->Kind() == ChunkKind::Document && thatParent->Kind() == ChunkKind::Document) return true;
    if (selfParent->Kind() != ChunkKind::Class || thatParent->Kind() != ChunkKind::Class) return false;
    self = static_cast<const ClassChunk*>(selfParent);
    that = static_cast<const ClassChunk*>(thatParent);
  }
}

Chunk* ClassChunk::FindChild(const Chunk& other) const {
  if (other.Depth() != Depth() + 1) return nullptr;
  if (IsMember(other.Kind())) return FindFirst(other, SameMemberIdentity);
  switch (other.Kind()) {
    case ChunkKind::Line:
    case ChunkKind::Comment:
    case ChunkKind::OpenBrace:
    case ChunkKind::CloseBrace:
      return FindFirst(other, SameLineText);
    default:
      return nullptr;
  }
}

std::vector<Chunk*> ClassChunk::FindTwins(const Chunk& other) const {
  if (other.Depth() != Depth() + 1 || !IsMember(other.Kind())) return {};
  return FindAll(other, SameMemberIdentity);
}

bool ClassChunk::HoldsTwinsOf(const Chunk& other) const {
  return MayHoldTwins() && IsMember(other.Kind()) && other.Depth() == Depth() + 1 &&
         MatchesMoreThanOne(other, SameMemberIdentity);
}
