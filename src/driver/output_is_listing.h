#pragma once

#include <optional>
#include <string>

// Whether two paths name one file (the same device and inode), through
// symbolic and hard links alike; false when either does not exist.
bool SameFile(const std::string& a, const std::string& b);

// The refusal of an output path that names listing A or B: the run would
// replace the original or the mod, the modder's own work. The new release's
// listing may be the output, which then updates it in place. Answers the
// console line, naming A when the output is A and else B, or nothing.
std::optional<std::string> RefusalOfOutputThatIsAListing(const std::string& outputPath, const std::string& pathA,
                                                        const std::string& pathB);
