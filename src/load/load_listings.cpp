#include "load/load_listings.h"

#include <unordered_map>
#include <unordered_set>

#include "chunks/text.h"
#include "listing/class_chunk.h"
#include "listing/read_error.h"
#include "listing/unchanged_body_chunk.h"
#include "load/load_document.h"
#include "load/pages.h"

namespace {

// Thrown when a skimmed class of the original does not end, read in full,
// where the skim took it to end: both listings are then read again without
// skimming.
struct SkimMissed {};

// Whether a class's reading ended with its own close brace.
bool ClosedByBrace(const ClassChunk& type) { return type.last && type.last->Kind() == ChunkKind::CloseBrace; }

// Makes the class the original's as it stands: its body gives way to an
// unchanged body.
void MarkUnchanged(ClassChunk& mod) {
  mod.DropBody();
  mod.Append(std::make_unique<UnchangedBodyChunk>());
}

// What the reading of the original and the mod knows of their classes
// besides their trees.
class OriginalAndModReading {
 public:
  explicit OriginalAndModReading(size_t largeClass) { records_.largeClass = largeClass; }

  // Reads the listing the mod was made against, skimming its small classes
  // when `skim` says so.
  std::unique_ptr<DocumentChunk> ReadOriginal(const std::string& path, bool skim) {
    RecordingFilter recording(records_, skim ? &skimmed_ : nullptr);
    return LoadDocument(path, {}, &recording);
  }

  // Reads the mod's listing and settles every class of both.
  std::unique_ptr<DocumentChunk> ReadMod(const std::string& path, DocumentChunk& original);

 private:
  void ReadAgainConfirming(ClassChunk& type, std::string_view bytes);
  void ReadInFull(ClassChunk& type);
  void ConfirmSkimmedClasses(DocumentChunk& original);
  void SettlePairing(ClassChunk& mod, ClassChunk* counterpart);
  void SettleClass(ClassChunk& mod, ClassChunk* counterpart, const PairingFilter& pairing);

  MemberRecords records_;
  // The original's classes that were skimmed and that no full reading has
  // confirmed yet to end where the skim took them.
  std::unordered_set<const ClassChunk*> skimmed_;
  // Classes whose bodies hold no views of the listing's bytes but those of
  // the unchanged runs in them, which nothing reads in the usual course of a
  // merge.
  std::unordered_set<const ClassChunk*> compact_;
  // The mod's classes read compact, by the original class they were paired with.
  std::unordered_map<const ClassChunk*, ClassChunk*> compactByCounterpart_;
};

// Reads a class again with its whole body from `bytes`, its own or a copy;
// for a skimmed class, that reading must end with its close brace at the end
// of its bytes. A reading error there may lie past the class's true end and
// is not this class's to report: the reading without skimming reports it.
void OriginalAndModReading::ReadAgainConfirming(ClassChunk& type, std::string_view bytes) {
  if (!skimmed_.contains(&type)) return type.ReadAgain(bytes);
  size_t size = bytes.size();
  try {
    type.ReadAgain(bytes);
  } catch (const ReadError&) {
    throw SkimMissed{};
  }
  if (type.listingBytes.size() != size || !ClosedByBrace(type)) throw SkimMissed{};
  skimmed_.erase(&type);
}

// Reads a class again with its whole body. Small classes are read from a copy
// of their bytes, so that the listing's pages can go; large ones stay where
// they were read, since a copy would cost as much as the pages.
void OriginalAndModReading::ReadInFull(ClassChunk& type) {
  // Dropping first lets the body's memory be used again when it was read last.
  type.DropBody();
  compact_.erase(&type);
  if (type.listingBytes.size() < kLargeClass) {
    ReadAgainConfirming(type, Text::Owned(type.listingBytes).view());
  } else {
    ReadAgainConfirming(type, type.listingBytes);
  }
}

// Reads the skimmed classes of the original that no class of the mod has
// confirmed, and drops their bodies again.
void OriginalAndModReading::ConfirmSkimmedClasses(DocumentChunk& original) {
  for (Chunk* chunk = original.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    auto& type = static_cast<ClassChunk&>(*chunk);
    if (!skimmed_.contains(&type)) continue;
    ReadAgainConfirming(type, type.listingBytes);
    type.DropBody();
  }
}

// A class that the pairing filter read: unchanged, or changed and read compact
// with its counterpart; or, having twins, read again in full.
void OriginalAndModReading::SettlePairing(ClassChunk& mod, ClassChunk* counterpart) {
  if (!counterpart) {
    ReadInFull(mod);
    return;
  }
  if (counterpart->listingBytes == mod.listingBytes) {
    MarkUnchanged(mod);
    return;
  }
  UnpairedFilter unpaired(records_.byClass.at(counterpart));
  counterpart->ReadAgain(counterpart->listingBytes, &unpaired);
  compact_.insert(counterpart);
  compact_.insert(&mod);
  compactByCounterpart_[counterpart] = &mod;
}

// Settles a top-level class of the mod right after its reading, and its
// counterpart in the original.
void OriginalAndModReading::SettleClass(ClassChunk& mod, ClassChunk* counterpart, const PairingFilter& pairing) {
  if (pairing.Read(mod)) {
    SettlePairing(mod, pairing.Paired(mod) ? counterpart : nullptr);
    if (!compact_.contains(&mod) && !HasUnchangedBody(mod) && counterpart) ReadInFull(*counterpart);
    return;
  }
  // Equal bytes give equal trees, and those compare equal both ways unless
  // a lookup by identity pairs a member with a twin of it. Read from the
  // same bytes, a skimmed counterpart ends where the mod's class ends.
  if (counterpart && counterpart->listingBytes == mod.listingBytes && !mod.HasTwinMembers() &&
      (!skimmed_.contains(counterpart) || ClosedByBrace(mod))) {
    skimmed_.erase(counterpart);
    MarkUnchanged(mod);
    return;
  }
  ReadInFull(mod);
  if (!counterpart) return;
  // A second class of the counterpart's name needs it whole, and so does
  // the first, then.
  if (auto earlier = compactByCounterpart_.find(counterpart); earlier != compactByCounterpart_.end()) {
    ReadInFull(*earlier->second);
    compactByCounterpart_.erase(earlier);
  }
  // The counterpart's body was dropped as it was read, or holds no more
  // than the members that the first class of its name did not share.
  if (!counterpart->first || compact_.contains(counterpart)) ReadInFull(*counterpart);
}

std::unique_ptr<DocumentChunk> OriginalAndModReading::ReadMod(const std::string& path, DocumentChunk& original) {
  PairingFilter pairing(original, records_);
  auto mod = LoadDocument(
      path, [&](ClassChunk& mod) { SettleClass(mod, original.FindClass(mod), pairing); }, &pairing);
  ConfirmSkimmedClasses(original);
  ForgetUnusedPages(original, compact_);
  ForgetUnusedPages(*mod, compact_);
  return mod;
}

void Reading(const LoadOptions& options, const std::string& path) {
  if (options.reading) options.reading(path);
}

// Reads the original and the mod, first with skims, and should that fail,
// without them.
void LoadOriginalAndMod(const std::string& originalPath, const std::string& modPath, const LoadOptions& options,
                        LoadedListings& listings) {
  Reading(options, originalPath);
  try {
    OriginalAndModReading reading(options.largeClass);
    auto original = reading.ReadOriginal(originalPath, true);
    auto mod = reading.ReadMod(modPath, *original);
    Reading(options, modPath);
    listings.original = std::move(original);
    listings.mod = std::move(mod);
    return;
  } catch (const ReadError&) {
  } catch (const SkimMissed&) {
  }
  // A listing that is not what a disassembler writes, or that cannot be read:
  // read without skimming, it gives the first error of the original listing
  // before any of the mod's.
  OriginalAndModReading reading(options.largeClass);
  listings.original = reading.ReadOriginal(originalPath, false);
  Reading(options, modPath);
  listings.mod = reading.ReadMod(modPath, *listings.original);
}

// Reads the new release, whose tree the merge edits and the output is
// written from.
std::unique_ptr<DocumentChunk> LoadRelease(const std::string& path, const DocumentChunk& mod) {
  std::unordered_set<std::string_view> merged;
  for (const Chunk* chunk = mod.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    auto& type = static_cast<const ClassChunk&>(*chunk);
    if (!HasUnchangedBody(type)) merged.insert(type.name.view());
  }
  OutputBuffer scratch;
  return LoadDocument(path, [&](ClassChunk& type) {
    if (!merged.contains(type.name.view())) type.KeepAsBytes(scratch);
  });
}

}  // namespace

LoadedListings LoadListings(const std::string& originalPath, const std::string& modPath,
                            const std::string& releasePath, const LoadOptions& options) {
  LoadedListings listings;
  LoadOriginalAndMod(originalPath, modPath, options, listings);
  Reading(options, releasePath);
  listings.release = LoadRelease(releasePath, *listings.mod);
  return listings;
}
