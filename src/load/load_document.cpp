#include "load/load_document.h"

#include "chunks/side_by_side.h"
#include "load/crlf_conversion.h"
#include "load/text_encoding.h"
#include "load/not_a_listing.h"
#include "listing/read_error.h"
#include "listing/read_file.h"

namespace {
// Listings are counted, and converted, in parts of at least this many bytes,
// side by side.
constexpr size_t kLeastPartBytes = size_t{8} << 20;

// Every compiled .NET assembly begins so; read as text it would pass for a
// listing without a single chunk.
constexpr std::string_view kCompiledAssemblyStart = "MZ";
}  // namespace

bool HoldsCompiledAssembly(const std::string& path) { return RegularFileBeginsWith(path, kCompiledAssemblyStart); }

std::unique_ptr<DocumentChunk> ParseListingFile(std::string path, ByteBuffer contents) {
  if (contents.view().starts_with(kCompiledAssemblyStart)) {
    throw ReadError{"FATAL ERROR: " + path + " is a compiled assembly, not a listing; disassemble it first!\n"};
  }
  if (IsUtf16Text(contents.view())) {
    throw ReadError{"FATAL ERROR: " + path + " is UTF-16 text; save the listing as UTF-8 (ildasm /UTF8) and run again!\n"};
  }
  // A text editor may begin the file with a UTF-8 byte order mark. It is no
  // part of the listing, and left in place it would hide the keyword of the
  // first line and make the mod seem to add a line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (contents.view().starts_with(kByteOrderMark)) {
    contents = ByteBuffer(contents.view().substr(kByteOrderMark.size()));
  }
  CountedParts counted = CountLineEndsInParts(contents.view(), PartsFor(contents.size(), kLeastPartBytes));
  LineEnds ends = counted.Total();
  if (auto refusal = RefusalOfNonListing(path, contents.view(), ends)) throw ReadError{*refusal};
  // Every listing is read with CR LF line ends, whatever kind its lines end
  // in: an LF listing, a CR LF listing with a few lines from an editor that
  // writes LF, and one with a few lines from a disassembler that writes CR
  // LF all give the chunks of the same listing in CR LF. So lines compare
  // equal whatever their line ends, and the output, written in one kind of
  // line end, reads back as it was written. The file's own bytes are let go
  // as soon as they are converted.
  if (ends.lfAlone() != 0) contents = WithCrlfLineEnds(contents, counted);
  auto document = ParseDocument(std::move(path), std::move(contents));
  document->lfLineEnds = ends.MostlyLf();
  return document;
}

std::unique_ptr<DocumentChunk> LoadDocument(const std::string& path) {
  auto contents = ReadWholeFile(path);
  if (!contents) throw ReadError{"Failed to open '" + path + "'!\n"};
  return ParseListingFile(path, std::move(*contents));
}
