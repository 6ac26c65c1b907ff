#pragma once

// Helpers for tests that read small listings from strings.

#include <memory>
#include <string>
#include <string_view>

#include "chunks/document_chunk.h"
#include "listing/parse_document.h"
#include "listing/read_error.h"

// The text with a CR put before every LF that does not follow one: what a
// listing with LF line ends is read as.
inline std::string CrlfConversion(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// The text with every LF turned into CRLF, so test listings read naturally.
inline std::string Crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

inline std::unique_ptr<DocumentChunk> Listing(std::string_view text) {
  return ParseDocument("test.il", ByteBuffer(text));
}

inline std::string Written(const Chunk& chunk) {
  OutputBuffer out;
  chunk.Write(out);
  return out.contents();
}

// The n-th child (from 0) of a container.
inline Chunk* ChildAt(const ContainerChunk& container, int n) {
  Chunk* chunk = container.first;
  while (chunk && n-- > 0) chunk = chunk->next;
  return chunk;
}

template <typename T>
T& ChildAs(const ContainerChunk& container, int n) {
  return static_cast<T&>(*ChildAt(container, n));
}

// The message of the reading error that the listing raises, or "(no error)".
inline std::string ReadErrorOf(std::string_view text) {
  try {
    Listing(text);
  } catch (const ReadError& error) {
    return error.message;
  }
  return "(no error)";
}
