#pragma once

#include "listing/accessor_block_chunk.h"

// An ".event" declaration with its body.
class EventChunk : public AccessorBlockChunk {
 public:
  static constexpr std::string_view kKeyword = ".event";

  EventChunk();
};
