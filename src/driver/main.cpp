#include <malloc.h>

#include "driver/large_stack.h"
#include "driver/run.h"

int main(int argc, char** argv) {
  // The run allocates a few hundred thousand small chunks in one go and
  // frees them only at the end: let the worker thread use the main heap and
  // grow it in large steps rather than in many small ones.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_TOP_PAD, 64 << 20);
  return RunWithLargeStack([&] { return Run(argc, argv); });
}
