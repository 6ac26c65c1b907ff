#pragma once

#include "listing/accessor_block_chunk.h"

// A ".property" declaration with its body.
class PropertyChunk : public AccessorBlockChunk {
 public:
  static constexpr std::string_view kKeyword = ".property";

  PropertyChunk();
};
