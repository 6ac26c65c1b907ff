/*
 * Creates the document before the reader, so that the lines read are views of bytes the document
 * owns and keeps.
 */
#include "listing/parse_document.h"

#include "listing/line_reader.h"

std::unique_ptr<DocumentChunk> ParseDocument(std::string path, ByteBuffer contents, const ClassRead& classRead,
                                             ChildFilter* filter) {
  auto document = std::make_unique<DocumentChunk>(std::move(path), std::move(contents));
  LineReader in(document->contents());
  in.filter = filter;
  ReadChildren(*document, in, classRead);
  return document;
}
