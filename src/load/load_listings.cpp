#include "load/load_listings.h"

#include <algorithm>
#include <cstdint>

#include <unordered_map>
#include <unordered_set>

#include "chunks/text_chunks.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"
#include "load/load_document.h"
#include "listing/read_error.h"

namespace {

// The unit in which the system maps a listing's pages, at most: letting part
// of one such unit go may unmap all of it, and touching one byte of it again
// maps all of it.
constexpr uintptr_t kMappingUnit = uintptr_t{2} << 20;

const char* RoundDown(const char* at) {
  return reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(at) / kMappingUnit * kMappingUnit);
}

// Thrown when a skimmed class of the original does not end, read in full,
// where the skim took it to end: both listings are then read again without
// skimming.
struct SkimMissed {};

// Whether a class's reading ended with its own close brace.
bool ClosedByBrace(const ClassChunk& type) { return type.last && type.last->Kind() == ChunkKind::CloseBrace; }

// Reads a class again with its whole body from `bytes`, its own or a copy;
// for a skimmed class, that reading must end with its close brace at the end
// of its bytes. A reading error there may lie past the class's true end and
// is not this class's to report: the reading without skimming reports it.
void ReadAgainConfirming(ClassChunk& type, std::string_view bytes) {
  if (!type.skimmed) return type.ReadAgain(bytes);
  size_t size = bytes.size();
  try {
    type.ReadAgain(bytes);
  } catch (const ReadError&) {
    throw SkimMissed{};
  }
  if (type.listingBytes.size() != size || !ClosedByBrace(type)) throw SkimMissed{};
  type.skimmed = false;
}

// Reads a class again with its whole body. Small classes are read from a copy
// of their bytes, so that the listing's pages can go; large ones stay where
// they were read, since a copy would cost as much as the pages.
void ReadInFull(ClassChunk& type) {
  // Dropping first lets the body's memory be used again when it was read last.
  if (!type.bodyDropped) type.DropBody();
  type.compact = false;
  if (type.listingBytes.size() < kLargeClass) {
    ReadAgainConfirming(type, Text::Owned(type.listingBytes).view());
  } else {
    ReadAgainConfirming(type, type.listingBytes);
  }
}

// Reads the skimmed classes of the original that no class of the mod has
// confirmed, and drops their bodies again.
void ConfirmSkimmedClasses(DocumentChunk& original) {
  for (Chunk* chunk = original.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    auto& type = static_cast<ClassChunk&>(*chunk);
    if (!type.skimmed) continue;
    ReadAgainConfirming(type, type.listingBytes);
    type.DropBody();
  }
}

// Makes a top-level chunk's texts copies of their own: lookups and the merge
// read them, and reading one on a page that has gone would map it again.
void OwnTexts(Chunk& chunk) {
  switch (chunk.Kind()) {
    case ChunkKind::Class:
      OwnHeaderTexts(static_cast<ClassChunk&>(chunk));
      return;
    case ChunkKind::AssemblyRef: {
      auto& reference = static_cast<AssemblyRefChunk&>(chunk);
      reference.name = reference.name.Copied();
      reference.bodyText = reference.bodyText.Copied();
      break;
    }
    case ChunkKind::Line:
    case ChunkKind::Comment:
    case ChunkKind::OpenBrace:
    case ChunkKind::CloseBrace: {
      auto& line = static_cast<LineChunk&>(chunk);
      line.text = line.text.Copied();
      break;
    }
    default:
      break;
  }
  chunk.prefix = chunk.prefix.Copied();
}

// Whether a class, or a class nested in it, holds unchanged runs.
bool HoldsRuns(const ContainerChunk& container) {
  for (const Chunk* child = container.first; child; child = child->next) {
    if (child->Kind() == ChunkKind::UnchangedRun) return true;
    if (child->Kind() == ChunkKind::Class && HoldsRuns(static_cast<const ContainerChunk&>(*child))) return true;
  }
  return false;
}

// Whether a class was read from the listing's bytes where they lie.
bool ReadInPlace(const ClassChunk& type, std::string_view bytes) {
  const char* start = type.listingBytes.data();
  return start >= bytes.data() && start < bytes.data() + bytes.size();
}

// Lets the pages of a listing go, except those of classes whose body still
// views them. Everything else at the top level gets copies of its texts
// first. The unchanged runs of compact classes keep viewing the listing, but
// only a reject record or a splice next to one reads them again: a mapped
// listing's pages then come back from its file. Those of a listing that was
// converted would not, so there compact classes with runs keep their pages,
// and the others are discarded.
void ForgetUnusedPages(DocumentChunk& document) {
  std::string_view bytes = document.contents();
  bool comeBack = document.PagesComeBack();
  auto letGo = [&](const char* from, const char* to) {
    if (from >= to) return;
    std::string_view range(from, static_cast<size_t>(to - from));
    comeBack ? document.ForgetPages(range) : document.DiscardPages(range);
  };
  const char* from = bytes.data();
  for (Chunk* chunk = document.first; chunk; chunk = chunk->next) {
    auto* type = chunk->Kind() == ChunkKind::Class ? static_cast<ClassChunk*>(chunk) : nullptr;
    bool inPlace = type && ReadInPlace(*type, bytes);
    bool bodyInPlace = inPlace && !type->bodyDropped && !type->compact;
    bool runsInPlace = inPlace && type->compact && HoldsRuns(*type);
    if (bodyInPlace) {
      // The comment lines above a class may lie on the pages before it.
      chunk->prefix = chunk->prefix.Copied();
    } else {
      OwnTexts(*chunk);
    }
    if (!bodyInPlace && !(runsInPlace && !comeBack)) continue;
    letGo(from, RoundDown(type->listingBytes.data()));
    from = std::max(from, RoundDown(type->listingBytes.data() + type->listingBytes.size() + kMappingUnit - 1));
  }
  letGo(from, bytes.data() + bytes.size());
}

// The mod's classes read compact, by the original class they were paired with.
using CompactReaders = std::unordered_map<const ClassChunk*, ClassChunk*>;

// A class that the pairing filter read: unchanged, or changed and read compact
// with its counterpart; or, having twins, read again in full.
void SettlePairing(ClassChunk& mod, ClassChunk* counterpart, MemberRecords& records, CompactReaders& compact) {
  if (!counterpart) {
    ReadInFull(mod);
    return;
  }
  if (counterpart->listingBytes == mod.listingBytes) {
    mod.DropBody();
    return;
  }
  UnpairedFilter unpaired(records.byClass.at(counterpart));
  counterpart->ReadAgain(counterpart->listingBytes, &unpaired);
  counterpart->compact = mod.compact = true;
  compact[counterpart] = &mod;
}

// Reads the listing the mod was made against, skimming its small classes
// when `skim` says so.
std::unique_ptr<DocumentChunk> LoadOriginal(const std::string& path, MemberRecords& records, bool skim) {
  RecordingFilter recording(records, skim);
  return LoadDocument(path, {}, &recording);
}

// Reads the mod's listing and settles every class of both.
std::unique_ptr<DocumentChunk> LoadMod(const std::string& path, DocumentChunk& original, MemberRecords& records) {
  PairingFilter pairing(original, records);
  CompactReaders compact;
  auto mod = LoadDocument(
      path,
      [&](ClassChunk& mod) {
        ClassChunk* counterpart = original.FindClass(mod);
        if (pairing.Read(mod)) {
          SettlePairing(mod, pairing.Paired(mod) ? counterpart : nullptr, records, compact);
          if (!mod.compact && !mod.bodyDropped && counterpart) ReadInFull(*counterpart);
          return;
        }
        // Equal bytes give equal trees, and those compare equal both ways unless
        // a lookup by identity pairs a member with a twin of it. Read from the
        // same bytes, a skimmed counterpart ends where the mod's class ends.
        if (counterpart && counterpart->listingBytes == mod.listingBytes && !mod.HasTwinMembers() &&
            (!counterpart->skimmed || ClosedByBrace(mod))) {
          counterpart->skimmed = false;
          mod.DropBody();
          return;
        }
        ReadInFull(mod);
        if (!counterpart) return;
        // A second class of the counterpart's name needs it whole, and so
        // does the first, then.
        if (auto earlier = compact.find(counterpart); earlier != compact.end()) {
          ReadInFull(*earlier->second);
          compact.erase(earlier);
        }
        if (counterpart->bodyDropped || counterpart->compact) ReadInFull(*counterpart);
      },
      &pairing);
  ConfirmSkimmedClasses(original);
  ForgetUnusedPages(original);
  ForgetUnusedPages(*mod);
  return mod;
}

}  // namespace

OriginalAndMod LoadOriginalAndMod(const std::string& originalPath, const std::string& modPath,
                                  MemberRecords& records, const std::function<void()>& originalRead) {
  try {
    auto original = LoadOriginal(originalPath, records, true);
    auto mod = LoadMod(modPath, *original, records);
    if (originalRead) originalRead();
    return {std::move(original), std::move(mod)};
  } catch (const ReadError&) {
  } catch (const SkimMissed&) {
  }
  // A listing that is not what a disassembler writes, or that cannot be read:
  // read without skimming, it gives the first error of the original listing
  // before any of the mod's.
  records.byClass.clear();
  auto original = LoadOriginal(originalPath, records, false);
  if (originalRead) originalRead();
  auto mod = LoadMod(modPath, *original, records);
  return {std::move(original), std::move(mod)};
}

std::unique_ptr<DocumentChunk> LoadRelease(const std::string& path, const DocumentChunk& mod) {
  std::unordered_set<std::string_view> merged;
  for (const Chunk* chunk = mod.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    auto& type = static_cast<const ClassChunk&>(*chunk);
    // A class of the mod that dropped its body is the same as its original.
    if (!type.bodyDropped) merged.insert(type.name.view());
  }
  OutputBuffer scratch;
  return LoadDocument(path, [&](ClassChunk& type) {
    if (!merged.contains(type.name.view())) type.KeepAsBytes(scratch);
  });
}
