// Runs every file of the given folders (or the given files) once through the
// fuzz target it is linked with, the way the fuzzer would; a broken check
// aborts. Folders that do not exist are skipped, but at least one input must
// be found. Runs on a large stack, as the command itself does.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/large_stack.h"
#include "listing/read_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    fs::path path = argv[i];
    std::error_code error;
    if (fs::is_directory(path, error)) {
      for (const auto& entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
          inputs.push_back(entry.path());
        }
      }
    } else if (fs::is_regular_file(path, error)) {
      inputs.push_back(path);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs found\n");
    return 1;
  }
  return RunWithLargeStack([&] {
    for (const fs::path& path : inputs) {
      auto bytes = ReadWholeFile(path.string());
      if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
      }
      std::fprintf(stderr, "%s\n", path.c_str());
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes->view().data()), bytes->size());
    }
    std::fprintf(stderr, "%zu inputs passed\n", inputs.size());
    return 0;
  });
}
