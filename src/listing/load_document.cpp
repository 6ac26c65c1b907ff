/*
 * Turns a listing, from memory or from a file, into a document tree; the file route reads the
 * bytes and then joins the memory route.
 */
#include "listing/load_document.h"

#include "listing/line_reader.h"
#include "listing/read_children.h"
#include "listing/read_error.h"
#include "listing/read_file.h"

std::unique_ptr<DocumentChunk> ParseDocument(std::string path, ByteBuffer contents, const ClassRead& classRead) {
  auto document = std::make_unique<DocumentChunk>(std::move(path), std::move(contents));
  // Read from the document's own buffer: `contents` has been moved from by now.
  LineReader in(document->contents());
  ReadChildren(*document, in, classRead);
  return document;
}

std::unique_ptr<DocumentChunk> LoadDocument(const std::string& path, const ClassRead& classRead) {
  auto contents = ReadWholeFile(path);
  if (!contents) throw ReadError{"Failed to open '" + path + "'!\n"};
  return ParseDocument(path, std::move(*contents), classRead);
}
