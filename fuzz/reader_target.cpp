// Feeds arbitrary bytes to the listing reader. Refusing the input with a
// reading error is fine; anything it accepts must be written back in a form
// that reads again into a tree of the same shape and writes back to the very
// same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "listing/parse_document.h"
#include "listing/read_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<DocumentChunk> first;
  try {
    first = ParseDocument("fuzz.il", ByteBuffer(input));
  } catch (const ReadError&) {
    return 0;
  }
  std::string written = WriteListing(*first);
  std::unique_ptr<DocumentChunk> second;
  try {
    second = ParseDocument("written.il", ByteBuffer(written));
  } catch (const ReadError& error) {
    FuzzFail("a written listing does not read back", error.message);
  }
  if (DescribeTree(*second) != DescribeTree(*first)) {
    FuzzFail("a written listing reads back into another tree", DescribeTree(*second));
  }
  if (WriteListing(*second) != written) {
    FuzzFail("a written listing changes when read and written again", WriteListing(*second));
  }
  return 0;
}
