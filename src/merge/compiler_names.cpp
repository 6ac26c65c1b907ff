#include "merge/compiler_names.h"

#include <algorithm>
#include <functional>

#include "chunks/text_chunks.h"
#include "listing/accessor_block_chunk.h"
#include "listing/copy_chunk.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"
#include "merge/member_label.h"

namespace {

// What may stand before a type name in a reference: the start of the text,
// white space, an opening parenthesis, a comma, the "<" of generic arguments,
// and the "&" or "*" of a pointer.
bool IsBoundary(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '(':
    case ',':
    case '<':
    case '&':
    case '*':
      return true;
    default:
      return false;
  }
}

// Whether `before` ends with the type `path`, standing on its own, and for
// a member reference optionally followed by generic arguments ("<!0>").
bool QualifiedBy(std::string_view before, std::string_view path, bool genericArguments) {
  size_t end = before.size();
  if (genericArguments && end > 0 && before[end - 1] == '>') {
    int depth = 0;
    do {
      --end;
      if (before[end] == '>') ++depth;
      if (before[end] == '<') --depth;
    } while (end > 0 && depth > 0);
    if (depth != 0) return false;
  }
  if (end < path.size() || before.substr(end - path.size(), path.size()) != path) return false;
  size_t start = end - path.size();
  return start == 0 || IsBoundary(before[start - 1]);
}

// Calls `hit` with the position of the old name in every reference of
// `text` to the renamed thing.
void ForEachReference(std::string_view text, const NameChange& change, const std::function<void(size_t)>& hit) {
  std::string_view separator = change.nestedClass ? "/" : "::";
  std::string pattern = std::string(separator) + change.oldName;
  for (size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, at + 1)) {
    if (QualifiedBy(text.substr(0, at), change.ownerPath, !change.nestedClass)) hit(at + separator.size());
  }
}

bool MentionsIn(std::string_view text, const NameChange& change) {
  bool found = false;
  if (text.find(change.oldName) != std::string_view::npos) ForEachReference(text, change, [&found](size_t) {
      found = true;
    });
  return found;
}

// Whether the line that holds position `at` stores a field there: a cache
// field's meaning is the delegate that the code storing it puts in.
bool StoresAt(std::string_view text, size_t at) {
  size_t lineEnd = text.rfind('\n', at);
  std::string_view line = text.substr(lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
  line = line.substr(0, line.find('\n'));
  return line.find("stsfld ") != std::string_view::npos || line.find("stfld ") != std::string_view::npos;
}

bool StoresIn(std::string_view text, const NameChange& change) {
  bool found = false;
  if (text.find(change.oldName) != std::string_view::npos) ForEachReference(text, change, [&](size_t at) {
      found = found || StoresAt(text, at);
    });
  return found;
}

// Every text of a chunk that may name another member or class.
void ForEachText(Chunk& chunk, const std::function<void(Text&)>& visit) {
  switch (chunk.Kind()) {
    case ChunkKind::Line:
    case ChunkKind::OpenBrace:
    case ChunkKind::CloseBrace:
      visit(static_cast<LineChunk&>(chunk).text);
      break;
    case ChunkKind::Class:
      visit(static_cast<ClassChunk&>(chunk).extendsText);
      break;
    case ChunkKind::Method: {
      auto& method = static_cast<MethodChunk&>(chunk);
      for (Text* text : {&method.rawSignature, &method.headText, &method.bodyText, &method.endName}) visit(*text);
      break;
    }
    case ChunkKind::Field: {
      auto& field = static_cast<FieldChunk&>(chunk);
      for (Text* text : {&field.declaration, &field.initializer, &field.attributeText}) visit(*text);
      break;
    }
    case ChunkKind::Property:
    case ChunkKind::Event: {
      auto& block = static_cast<AccessorBlockChunk&>(chunk);
      for (Text* text : {&block.signature, &block.bodyText, &block.endName}) visit(*text);
      break;
    }
    default:
      break;
  }
}

// Edits a text through a string; a text that the edit leaves alone keeps
// viewing its listing.
void Edit(Text& text, const std::function<bool(std::string&)>& edit) {
  if (!text.present()) return;
  std::string bytes(text.view());
  if (edit(bytes)) text = Text::Owned(bytes);
}

// Replaces `oldName` where it stands on its own (at the start, or after white
// space) rather than after a type: a declaration, an end comment.
bool RenameBare(std::string& text, std::string_view oldName, std::string_view newName) {
  bool renamed = false;
  for (size_t at = text.find(oldName); at != std::string::npos; at = text.find(oldName, at + 1)) {
    if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t' || text[at - 1] == '\n') {
      text.replace(at, oldName.size(), newName);
      at += newName.size() - 1;
      renamed = true;
    }
  }
  return renamed;
}

// "Owner::name": the name part renamed.
bool RenameEndNameMember(std::string& endName, std::string_view oldName, std::string_view newName) {
  size_t colons = endName.rfind("::");
  size_t start = colons == std::string::npos ? 0 : colons + 2;
  if (std::string_view(endName).substr(start) != oldName) return false;
  endName.replace(start, oldName.size(), newName);
  return true;
}

// The member's or class's own declaration of its name, and for a class the
// end comments of its members and of itself.
void RenameDeclaration(Chunk& chunk, const NameChange& change) {
  const std::string& from = change.oldName;
  const std::string& to = change.newName;
  auto bare = [&](std::string& text) { return RenameBare(text, from, to); };
  auto endName = [&](std::string& text) { return RenameEndNameMember(text, from, to); };
  switch (chunk.Kind()) {
    case ChunkKind::Field:
      Edit(static_cast<FieldChunk&>(chunk).name, [&](std::string& name) { return name == from && (name = to, true); });
      break;
    case ChunkKind::Method:
      Edit(static_cast<MethodChunk&>(chunk).rawSignature, bare);
      Edit(static_cast<MethodChunk&>(chunk).endName, endName);
      break;
    case ChunkKind::Property:
    case ChunkKind::Event:
      Edit(static_cast<AccessorBlockChunk&>(chunk).signature, bare);
      Edit(static_cast<AccessorBlockChunk&>(chunk).endName, endName);
      break;
    case ChunkKind::Class: {
      auto& cls = static_cast<ClassChunk&>(chunk);
      Edit(cls.name, [&](std::string& name) { return name.starts_with(from) && (name.replace(0, from.size(), to), true); });
      std::string memberPrefix = from + "::";
      for (Chunk* child = cls.first; child; child = child->next) {
        if (child->Kind() == ChunkKind::CloseBrace) Edit(static_cast<LineChunk&>(*child).text, bare);
        if (child->Kind() != ChunkKind::Method && child->Kind() != ChunkKind::Property &&
            child->Kind() != ChunkKind::Event) {
          continue;
        }
        Text& childEnd = child->Kind() == ChunkKind::Method ? static_cast<MethodChunk&>(*child).endName
                                                            : static_cast<AccessorBlockChunk&>(*child).endName;
        Edit(childEnd, [&](std::string& text) {
          return text.starts_with(memberPrefix) && (text.replace(0, from.size(), to), true);
        });
      }
      break;
    }
    default:
      break;
  }
}

// Visits every chunk of a class's tree (the class itself included) but the
// tree below `skip`.
void ForEachChunk(Chunk& chunk, const Chunk* skip, const std::function<void(Chunk&)>& visit) {
  if (&chunk == skip) return;
  visit(chunk);
  if (chunk.Kind() != ChunkKind::Class) return;
  for (Chunk* child = static_cast<ClassChunk&>(chunk).first; child; child = child->next) {
    ForEachChunk(*child, skip, visit);
  }
}

}  // namespace

bool Mentions(const Chunk& chunk, const NameChange& change) {
  bool found = false;
  // The visit only reads.
  ForEachText(const_cast<Chunk&>(chunk), [&](Text& text) { found = found || MentionsIn(text.view(), change); });
  return found;
}

namespace {

bool Stores(const Chunk& chunk, const NameChange& change) {
  bool found = false;
  // The visit only reads.
  ForEachText(const_cast<Chunk&>(chunk), [&](Text& text) { found = found || StoresIn(text.view(), change); });
  return found;
}

void RenameInTree(Chunk& top, const NameChange& change) {
  ForEachChunk(top, nullptr, [&change](Chunk& chunk) {
    ForEachText(chunk, [&change](Text& text) {
      if (text.view().find(change.oldName) == std::string_view::npos) return;
      Edit(text, [&change](std::string& bytes) { return RenameReferences(bytes, change); });
    });
  });
}

// The release's counterpart of a chunk of the mod's top-level class, found
// level by level from the release's top-level class.
const Chunk* CounterpartIn(const ClassChunk& topC, const Chunk& chunk, const ClassChunk& topB) {
  std::vector<const Chunk*> path;
  for (const Chunk* at = &chunk; at && at != &topB; at = at->parent) path.push_back(at);
  const Chunk* counterpart = &topC;
  for (auto step = path.rbegin(); step != path.rend() && counterpart; ++step) {
    counterpart = counterpart->Kind() == ChunkKind::Class ? static_cast<const ClassChunk*>(counterpart)->FindChild(**step)
                                                          : nullptr;
  }
  return counterpart;
}

// The chunks of a top-level class's tree, at any depth, that store the field.
std::vector<const Chunk*> StoringChunks(const ClassChunk& top, const Chunk& field, const NameChange& change) {
  std::vector<const Chunk*> stores;
  ForEachChunk(const_cast<ClassChunk&>(top), &field, [&](Chunk& chunk) {
    if (chunk.Kind() != ChunkKind::Class && Stores(chunk, change)) stores.push_back(&chunk);
  });
  return stores;
}

bool SameThing(const Chunk& x, const Chunk& y) {
  if (x.Kind() != y.Kind()) return false;
  switch (x.Kind()) {
    case ChunkKind::Class:
      return static_cast<const ClassChunk&>(x).EqualsMutual(static_cast<const ClassChunk&>(y));
    case ChunkKind::Method:
      return static_cast<const MethodChunk&>(x).Equals(static_cast<const MethodChunk&>(y));
    case ChunkKind::Field:
      return static_cast<const FieldChunk&>(x).Equals(static_cast<const FieldChunk&>(y));
    case ChunkKind::Property:
    case ChunkKind::Event:
      return static_cast<const AccessorBlockChunk&>(x).Equals(static_cast<const AccessorBlockChunk&>(y));
    default:
      return false;
  }
}

// Whether every chunk of `from` that stores the field has a counterpart in
// `to` that stores it too.
bool StoresHaveCounterparts(const ClassChunk& from, const Chunk& field, const ClassChunk& to,
                            const NameChange& change) {
  for (const Chunk* store : StoringChunks(from, field, change)) {
    const Chunk* counterpart = CounterpartIn(to, *store, from);
    if (!counterpart || !Stores(*counterpart, change)) return false;
  }
  return true;
}

// Whether every chunk of `from` that stores the field has its very
// counterpart in `to`.
bool StoresHaveEqualCounterparts(const ClassChunk& from, const Chunk& field, const ClassChunk& to, const NameChange& change) {
  for (const Chunk* store : StoringChunks(from, field, change)) {
    const Chunk* counterpart = CounterpartIn(to, *store, from);
    if (!counterpart || !SameThing(*counterpart, *store)) return false;
  }
  return true;
}

// Whether the chunks that store the field in the mod are the counterparts of
// those that store it in the release.
bool SameStoresAsRelease(const ClassChunk& topB, const Chunk& modField, const ClassChunk& topC,
                         const Chunk& releaseField, const NameChange& change) {
  std::vector<const Chunk*> releaseStores = StoringChunks(topC, releaseField, change);
  std::unordered_set<const Chunk*> matched;
  bool found = true;
  auto match = [&](const Chunk* counterpart) {
    if (counterpart) matched.insert(counterpart);
    found = found && counterpart;
  };
  for (const Chunk* store : StoringChunks(topB, modField, change)) match(CounterpartIn(topC, *store, topB));
  if (!found || matched.size() != releaseStores.size()) return false;
  return std::all_of(releaseStores.begin(), releaseStores.end(),
                     [&](const Chunk* store) { return matched.count(store) != 0; });
}

// Whether a chunk of the mod's that the original lacks or has otherwise
// names the thing: code that the run may carry.
bool ModsNewCodeNames(const ClassChunk& topA, ClassChunk& topB, const Chunk& thing, const NameChange& change) {
  bool names = false;
  ForEachChunk(topB, &thing, [&](Chunk& chunk) {
    if (names || chunk.Kind() == ChunkKind::Class || !Mentions(chunk, change)) return;
    const Chunk* original = CounterpartIn(topA, chunk, topB);
    names = !original || !SameThing(*original, chunk);
  });
  return names;
}

// The class's name as references write it: without generic parameters.
std::string_view ReferenceName(std::string_view className) {
  if (className.starts_with('\'')) return className.substr(0, className.find('\'', 1) + 1);
  return className.substr(0, className.find('<'));
}

std::unordered_set<std::string_view> NamesDeclaredIn(const ClassChunk& cls) {
  std::unordered_set<std::string_view> names;
  for (const Chunk* child = cls.first; child; child = child->next) {
    if (IsMember(child->Kind())) names.insert(DeclaredName(*child));
  }
  return names;
}

// The k-th name that the run may give in place of a compiler's name.
std::string Candidate(std::string_view oldName, int k) {
  return std::string(oldName.substr(0, oldName.size() - 1)) + "$mod" + std::to_string(k) + "'";
}

// Rounds of choosing new names again after a release turned out to hold one
// of them for another thing; each round moves at least one name on.
constexpr int kMaxNameRounds = 16;

}  // namespace

bool IsCompilerGeneratedName(std::string_view name) { return name.starts_with("'<"); }

std::string ReferencePath(const ClassChunk& cls) {
  std::string path(ReferenceName(cls.name.view()));
  for (const Chunk* at = cls.parent; at && at->Kind() == ChunkKind::Class; at = at->parent) {
    path = std::string(ReferenceName(static_cast<const ClassChunk&>(*at).name.view())) + "/" + path;
  }
  return path;
}

std::string_view DeclaredName(const Chunk& member) {
  auto afterColons = [](const Text& endName) {
    std::string_view name = endName.view();
    size_t colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
  };
  switch (member.Kind()) {
    case ChunkKind::Field:
      return static_cast<const FieldChunk&>(member).name.view();
    case ChunkKind::Class:
      return ReferenceName(static_cast<const ClassChunk&>(member).name.view());
    case ChunkKind::Method:
      return afterColons(static_cast<const MethodChunk&>(member).endName);
    case ChunkKind::Property:
    case ChunkKind::Event:
      return afterColons(static_cast<const AccessorBlockChunk&>(member).endName);
    default:
      return {};
  }
}

bool RenameReferences(std::string& text, const NameChange& change) {
  std::vector<size_t> hits;
  ForEachReference(text, change, [&hits](size_t at) { hits.push_back(at); });
  // From the back, so that earlier positions stay where they were.
  for (auto at = hits.rbegin(); at != hits.rend(); ++at) text.replace(*at, change.oldName.size(), change.newName);
  return !hits.empty();
}

void CompilerNameClashes::Find(const ClassChunk* a, ClassChunk& b, const ClassChunk* c, bool rename) {
  if (!c) return;
  Collect(a, b, c, std::string(ReferenceName(b.name.view())));
  std::erase_if(clashes_, [&](const Clash& clash) {
    return clash.original ? !TakenFromOriginal(clash, *a, b, *c) : SharedWithRelease(clash, b, *c);
  });
  if (!rename) {
    for (const Clash& clash : clashes_) clashing_.insert(clash.mod);
    return;
  }
  if (clashes_.empty()) return;
  ChooseNewNames();
  RenameInPlace(b);
}

void CompilerNameClashes::Collect(const ClassChunk* a, ClassChunk& b, const ClassChunk* c,
                                  const std::string& ownerPath) {
  for (Chunk* n = b.first; n; n = n->next) {
    if (!IsMember(n->Kind())) continue;
    // Only nested classes are looked into; other members are looked up
    // only when the compiler named them.
    bool compilerNamed = IsCompilerGeneratedName(DeclaredName(*n));
    if (!compilerNamed && n->Kind() != ChunkKind::Class) continue;
    const Chunk* original = a ? a->FindChild(*n) : nullptr;
    const Chunk* release = c->FindChild(*n);
    if (!release) continue;
    if (original && n->Kind() == ChunkKind::Class) {
      auto& nested = static_cast<ClassChunk&>(*n);
      Collect(static_cast<const ClassChunk*>(original), nested, static_cast<const ClassChunk*>(release),
              ownerPath + "/" + std::string(ReferenceName(nested.name.view())));
    }
    if (!compilerNamed || (original && n->Kind() != ChunkKind::Field)) continue;
    NameChange change{ownerPath, n->Kind() == ChunkKind::Class, std::string(DeclaredName(*n)), {}};
    clashes_.push_back({n, release, original, &b, c, MemberLabel(*n), std::move(change)});
  }
}

// The release's thing of that name is the mod's own when it equals the mod's
// and every chunk of the mod that uses it has a counterpart in the release
// that uses it too.
bool CompilerNameClashes::SharedWithRelease(const Clash& clash, ClassChunk& topB, const ClassChunk& topC) const {
  if (!SameThing(*clash.mod, *clash.release)) return false;
  bool shared = true;
  ForEachChunk(topB, clash.mod, [&](Chunk& user) {
    if (!shared || user.Kind() == ChunkKind::Class || !Mentions(user, clash.change)) return;
    const Chunk* counterpart = CounterpartIn(topC, user, topB);
    shared = counterpart && Mentions(*counterpart, clash.change);
  });
  return shared;
}

// A field of the original's name is the original's in the mod when it is
// declared alike and stored by the counterparts of the original's code that
// stores it; else the mod gave the name to another thing. That is no clash
// when the release kept the field and the code storing it as the original
// had them, nor when the release's field is declared alike and stored by the
// counterparts of the mod's code that stores it.
bool CompilerNameClashes::TakenFromOriginal(const Clash& clash, const ClassChunk& topA, ClassChunk& topB,
                                            const ClassChunk& topC) const {
  const NameChange& change = clash.change;
  if (!ModsNewCodeNames(topA, topB, *clash.mod, change)) return false;
  bool originals = SameThing(*clash.original, *clash.mod) &&
                   StoresHaveCounterparts(topB, *clash.mod, topA, change) &&
                   StoresHaveCounterparts(topA, *clash.original, topB, change);
  if (originals) return false;
  // A release that left the field and the code storing it as the original
  // had them takes the mod's changes of that code, where they apply.
  bool releaseKeptOriginals = SameThing(*clash.original, *clash.release) &&
                              StoresHaveEqualCounterparts(topC, *clash.release, topA, change) &&
                              StoresHaveEqualCounterparts(topA, *clash.original, topC, change);
  if (releaseKeptOriginals) return false;
  return !SameThing(*clash.mod, *clash.release) ||
         !SameStoresAsRelease(topB, *clash.mod, topC, *clash.release, change);
}

// The first candidate name that the mod's class does not declare; one that
// the release's class declares is kept only when the release holds there
// what the run would carry (an earlier graft of this mod), else the next.
void CompilerNameClashes::ChooseNewNames() {
  std::vector<int> next(clashes_.size(), 1);
  for (int round = 0; round < kMaxNameRounds; ++round) {
    for (size_t i = 0; i < clashes_.size(); ++i) {
      Clash& clash = clashes_[i];
      auto usedByMod = NamesDeclaredIn(*clash.modClass);
      auto usedByRelease = NamesDeclaredIn(*clash.releaseClass);
      while (usedByMod.count(Candidate(clash.change.oldName, next[i]))) ++next[i];
      std::string name = Candidate(clash.change.oldName, next[i]);
      clash.change.newName = name;
      clash.releaseHadNewName = usedByRelease.count(name) != 0;
    }
    bool settled = true;
    for (size_t i = 0; i < clashes_.size(); ++i) {
      if (clashes_[i].releaseHadNewName && !ReleaseHoldsRenamed(clashes_[i])) {
        ++next[i];
        settled = false;
      }
    }
    if (settled) return;
  }
}

// Whether the release's thing of the new name equals the mod's renamed.
bool CompilerNameClashes::ReleaseHoldsRenamed(const Clash& clash) const {
  std::unique_ptr<Chunk> copy = CopyChunk(*clash.mod);
  // Found as a child of the mod's class, as the mod's chunk itself is.
  copy->parent = clash.modClass;
  RenameDeclaration(*copy, clash.change);
  for (const Clash& other : clashes_) RenameInTree(*copy, other.change);
  const Chunk* held = clash.releaseClass->FindChild(*copy);
  bool same = held && SameThing(*copy, *held);
  return same;
}

void CompilerNameClashes::RenameInPlace(ClassChunk& topB) {
  for (const Clash& clash : clashes_) RenameDeclaration(*clash.mod, clash.change);
  for (const Clash& clash : clashes_) RenameInTree(topB, clash.change);
}

void CompilerNameClashes::ReportCarried(Report& report) const {
  for (const Clash& clash : clashes_) {
    if (clash.change.newName.empty() || clash.releaseHadNewName) continue;
    if (!clash.releaseClass->FindChild(*clash.mod)) continue;
    report.Log({"WARN: ", clash.label, " is the compiler's name for another thing in C; carried as ",
                clash.change.newName, "!\r\n"});
  }
}
