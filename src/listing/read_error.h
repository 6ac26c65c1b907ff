#pragma once

#include <string>

// A listing that cannot be read. The message is printed as it stands and the
// run ends with status 1.
struct ReadError {
  std::string message;
};
