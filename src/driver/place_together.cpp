#include "driver/place_together.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <set>

#include "driver/output_file.h"
#include "driver/run_files.h"

namespace {

bool Place(const Placement& placement) {
  if (placement.keep) return ::rename(placement.temporary.c_str(), placement.target.c_str()) == 0;
  // A report that is a symbolic link is removed as a name: what it pointed
  // at stays.
  if (::unlink(placement.target.c_str()) != 0 && errno != ENOENT) return false;
  ::unlink(placement.temporary.c_str());
  return true;
}

// A rename is lasting only once its folder is on the disk. Best effort: the
// files are in place whatever this answers.
void FlushFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<PlacementFailure> PlaceTogether(std::span<const Placement> placements) {
  StopSignalsHeld held;
  FinishRunDespiteStops();
  std::set<std::string> folders;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& placement = placements[i];
    if (placement.temporary.empty()) continue;
    if (!Place(placement)) return PlacementFailure{i, errno};
    folders.insert(DirectoryOf(placement.target));
  }
  for (const std::string& folder : folders) FlushFolder(folder);
  KeepRunFiles();
  return std::nullopt;
}
