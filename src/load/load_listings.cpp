#include "load/load_listings.h"

#include <array>
#include <exception>

#include "chunks/side_by_side.h"
#include "load/load_document.h"

namespace {

// Reading recurses once per level of class nesting; a deeply nested listing
// must not overflow a thread's stack. Only the pages used are backed.
constexpr size_t kReadingStackBytes = size_t{1} << 30;

}  // namespace

LoadedListings LoadListings(const std::string& originalPath, const std::string& modPath,
                            const std::string& releasePath, const LoadOptions& options) {
  const std::array<const std::string*, 3> paths = {&originalPath, &modPath, &releasePath};
  std::array<std::unique_ptr<DocumentChunk>, 3> documents;
  std::array<std::exception_ptr, 3> errors;
  RunSideBySide(
      paths.size(),
      [&](size_t i) {
        try {
          documents[i] = LoadDocument(*paths[i]);
        } catch (...) {
          errors[i] = std::current_exception();
        }
      },
      StackBytesWithinLimits(kReadingStackBytes));
  for (size_t i = 0; i < paths.size(); ++i) {
    if (options.reading) options.reading(*paths[i]);
    if (errors[i]) std::rethrow_exception(errors[i]);
  }
  return {std::move(documents[0]), std::move(documents[1]), std::move(documents[2])};
}
