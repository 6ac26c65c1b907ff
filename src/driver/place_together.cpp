#include "driver/place_together.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "driver/output_file.h"
#include "driver/run_files.h"

namespace {

// What one placement did, so that it can be undone.
struct Done {
  const Placement* placement;
  std::string aside;  // where the previous target went; empty when there was none
  bool placed = false;
};

// Moves an existing regular target to a free name beside it. A name is
// reserved by creating an empty file, which the rename then replaces.
bool MoveAside(const std::string& target, std::string& aside) {
  struct stat info;
  if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  std::string name = DirectoryOf(target) + "/.ilgraft-XXXXXX";
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  if (::rename(target.c_str(), name.c_str()) != 0) {
    int error = errno;
    ::unlink(name.c_str());
    errno = error;
    return false;
  }
  aside = name;
  return true;
}

bool Place(Done& step) {
  const Placement& placement = *step.placement;
  if (!MoveAside(placement.target, step.aside)) return false;
  if (!placement.keep) return true;
  step.placed = ::rename(placement.temporary.c_str(), placement.target.c_str()) == 0;
  return step.placed;
}

void Undo(const Done& step) {
  if (step.placed) ::unlink(step.placement->target.c_str());
  if (!step.aside.empty()) ::rename(step.aside.c_str(), step.placement->target.c_str());
}

}  // namespace

std::optional<PlacementFailure> PlaceTogether(std::span<const Placement> placements) {
  StopSignalsHeld held;
  std::vector<Done> steps;
  for (size_t i = 0; i < placements.size(); ++i) {
    if (placements[i].temporary.empty()) continue;
    steps.push_back({&placements[i], {}, false});
    if (Place(steps.back())) continue;
    int error = errno;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) Undo(*step);
    return PlacementFailure{i, error};
  }
  for (const Done& step : steps) {
    if (!step.aside.empty()) ::unlink(step.aside.c_str());
    if (!step.placement->keep) ::unlink(step.placement->temporary.c_str());
  }
  KeepRunFiles();
  return std::nullopt;
}
