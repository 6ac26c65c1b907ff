#include "load/not_a_listing.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether the keyword at `at` begins a line: only blanks stand before it
// since the last LF. Looks back no further than the blanks, so that a search
// over every occurrence stays linear.
bool BeginsLine(std::string_view bytes, size_t at) {
  while (at > 0 && IsBlank(bytes[at - 1])) --at;
  return at == 0 || bytes[at - 1] == '\n';
}

bool EndsWord(std::string_view bytes, size_t at) {
  return at == bytes.size() || IsBlank(bytes[at]) || bytes[at] == '\r' || bytes[at] == '\n';
}

bool HasKeywordLine(std::string_view bytes, std::string_view keyword) {
  for (size_t at = bytes.find(keyword); at != std::string_view::npos; at = bytes.find(keyword, at + 1)) {
    if (BeginsLine(bytes, at) && EndsWord(bytes, at + keyword.size())) return true;
  }
  return false;
}

}  // namespace

bool HasDeclarationLine(std::string_view bytes) {
  return HasKeywordLine(bytes, ".assembly") || HasKeywordLine(bytes, ".class");
}

std::optional<std::string> RefusalOfNonListing(const std::string& path, std::string_view bytes,
                                               const LineEnds& ends) {
  // Lines that end in CR alone are a file without a single LF (a CR that
  // ends the file may be a line end cut short). A listing with LFs reads,
  // whatever CRs of their own its lines hold: how many it holds is no sign,
  // since a graft's output takes lines from the mod and the release in any
  // mix, and a second graft must read it as the first did.
  size_t crAlone = ends.crAlone() - (bytes.ends_with('\r') ? 1 : 0);
  if (ends.lf == 0 && crAlone > 0) {
    return "FATAL ERROR: " + path + " is not an IL listing as read here: its lines end in CR alone; "
           "convert them to CR LF first!\n";
  }
  if (!HasDeclarationLine(bytes)) {
    return "FATAL ERROR: " + path + " is not an IL listing (no .assembly or .class line)!\n";
  }
  return std::nullopt;
}
