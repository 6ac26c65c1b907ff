#include "driver/large_stack.h"
#include "driver/run.h"

int main(int argc, char** argv) {
  return RunWithLargeStack([&] { return Run(argc, argv); });
}
