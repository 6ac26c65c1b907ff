/*
 * Refuses an output path that leads to listing A or B, judged by the file that stat finds; a path
 * that names nothing yet is therefore let through.
 */
#include "driver/output_is_listing.h"

#include <sys/stat.h>

bool SameFile(const std::string& a, const std::string& b) {
  // Inode numbers are unique only within one device, so both fields have to match.
  struct stat first, second;
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

std::optional<std::string> RefusalOfOutputThatIsAListing(const std::string& outputPath, const std::string& pathA,
                                                        const std::string& pathB) {
  for (const std::string* listing : {&pathA, &pathB}) {
    if (SameFile(outputPath, *listing)) {
      return "FAIL: " + outputPath + " is the listing " + *listing +
             "; ilgraft replaces only the new release's listing!\r\n";
    }
  }
  return std::nullopt;
}
