#pragma once

#include <functional>

// Runs `work` on a thread with a large stack and answers its result. Reading,
// comparing, merging and writing recurse once per level of class nesting,
// and deeply nested listings must not overflow the default stack.
int RunWithLargeStack(const std::function<int()>& work);
