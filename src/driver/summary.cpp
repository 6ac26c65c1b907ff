#include "driver/summary.h"

namespace {

// A number left-aligned in a field of `width` places, like "%-5d".
std::string LeftAligned(long long value, size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The division drops the fraction: 2 of 3 gives 66. The total must not be zero, which Summary
// rules out first.
std::string Percent(long long part, long long total) { return LeftAligned(part * 100 / total, 3); }

}  // namespace

std::string Summary(int64_t patched, int64_t failed) {
  long long total = patched + failed;
  if (total == 0) return "No chunks found to patch. Bug, or pointless misuse of program?\r\n";
  std::string text;
  if (patched != 0) {
    text += "Chunks Patched: " + LeftAligned(patched, 5) + " (" + Percent(patched, total) + "%)\r\n";
  }
  if (failed != 0) {
    text += "Chunks FAILED:  " + LeftAligned(failed, 5) + " (" + Percent(failed, total) + "%)\r\n";
  }
  text += "Total Chunks:   " + LeftAligned(total, 5) + "\r\n";
  return text;
}
