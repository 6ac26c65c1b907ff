#pragma once

#include <optional>
#include <span>
#include <string>

// One of the run's files at the end of a successful run: its temporary file
// goes onto its target, or, for a report that the run does not keep, the
// temporary file and a file of the target's name that an earlier run left
// are removed.
struct Placement {
  std::string temporary;  // empty: written in place (a device), nothing to do
  std::string target;
  bool keep = true;
};

// Carries out the placements in order, each by one rename of its temporary
// file over its target (or one removal of the target's name), so that at
// every moment, whatever stops the process, each target holds its earlier
// file or its new one, never nothing. The caller puts the output last. The
// temporary files were flushed to the disk before (OutputFile::Close); the
// folders are flushed after, so that the new names last. From the first
// rename on, the run ends as a finished run (run_files.h). Stops at the
// first placement that fails and answers which one, and why; the earlier
// ones stay done, and the temporary files left are the caller's to remove.
struct PlacementFailure {
  size_t index;
  int error;
};
std::optional<PlacementFailure> PlaceTogether(std::span<const Placement> placements);
