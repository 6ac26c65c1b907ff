#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "check/output_declarations.h"
#include "chunks/document_chunk.h"
#include "merge/report.h"

// A "call" runs the very method it names, where "callvirt" runs the
// object's override of it. Code compiled against a method that was not
// virtual, or virtual and final, calls it by "call"; once the release makes
// it overridable, that code passes over every override. Logs and counts
// "FAIL: <carried member> calls <TYPE::NAME> directly, which the new release
// made virtual!" once per carried member and such method: declared virtual,
// not final, in a type that is not sealed in the output (a declaration the
// run did not carry from the mod), and not virtual or final in the
// original. A call that the original also made to an
// overridable method (a call of the base class's version) is left alone.
class CallsMadeVirtual {
 public:
  CallsMadeVirtual(OutputDeclarations& output, const DocumentChunk& original, const Report& report);

  // Notes a reference that the code of a carried chunk makes; `from` is the
  // member whose code makes it.
  void Note(const Chunk& from, const CodeReference& reference);
  // Logs what was noted for the carried chunk, and forgets it.
  void ReportFor(const CarriedChunk& carried, Report& report);

 private:
  bool MadeVirtual(const CodeReference& call);
  bool CarriedFromMod(std::string_view signature);

  OutputDeclarations& output_;
  const DocumentChunk& originalListing_;
  const Report& report_;
  // Where the signatures of the methods carried from the mod lie, which the
  // output's declarations view: gathered when first asked.
  std::optional<std::unordered_set<const char*>> carriedSignatures_;
  // Read only when a call gets this far.
  std::optional<OutputDeclarations> original_;
  std::unordered_map<std::string, bool> answers_;
  std::vector<std::pair<const Chunk*, CodeReference>> found_;
  std::unordered_set<std::string> named_;
};
