#pragma once

#include "listing/accessor_block_chunk.h"

// A ".property" declaration with its body.
class PropertyChunk : public AccessorBlockChunk {
 public:
  PropertyChunk();
};
