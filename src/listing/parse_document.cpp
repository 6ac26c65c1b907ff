#include "listing/parse_document.h"

#include "listing/line_reader.h"
#include "listing/read_children.h"

std::unique_ptr<DocumentChunk> ParseDocument(std::string path, ByteBuffer contents) {
  auto document = std::make_unique<DocumentChunk>(std::move(path), std::move(contents));
  LineReader in(document->contents());
  ReadChildren(*document, in);
  return document;
}
