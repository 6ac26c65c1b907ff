#include "listing/property_chunk.h"

namespace {
// The message for a missing closing line is the one a method reader gives.
constexpr AccessorBlockTraits kPropertyTraits = {
    ChunkKind::Property,
    PropertyChunk::kKeyword,
    "// end of property ",
    "FATAL ERROR: Unexpected end of file reading property data!\n",
    "FATAL ERROR: Unexpected end of file encountered: couldn't read property sig!\n",
    "FATAL ERROR: Unexpected end of file encountered: couldn't find code size in:\n",
};
}  // namespace

PropertyChunk::PropertyChunk() : AccessorBlockChunk(kPropertyTraits) {}
