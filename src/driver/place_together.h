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

// Carries out the placements as one step: either all of them, or, when one
// fails, none (the earlier ones are undone, every target holds again what it
// held before). Each target that exists is first moved aside to a name
// beside it, so that it can be put back; the stopping signals are held
// meanwhile. On success the run's files stay (run_files.h). Answers which
// placement failed, and why.
struct PlacementFailure {
  size_t index;
  int error;
};
std::optional<PlacementFailure> PlaceTogether(std::span<const Placement> placements);
