#pragma once

#include <signal.h>

#include <string>

// The files that a run creates: the temporary files of its output and its
// three reports, and the lock beside the output. Until they are put in place
// they are the run's alone: a run that fails or is stopped by a signal
// removes them, so that it leaves nothing behind and the files they were to
// replace as they were. Their paths are kept in static storage, where a
// signal handler can reach them.

// Creates a new, empty temporary file in `folder`, named after this process
// (".ilgraft-<pid>-<n>.tmp"), and tracks it. Answers its descriptor and sets
// `path`, or -1 with errno set.
int CreateRunFile(const std::string& folder, std::string& path);
void TrackRunFile(const std::string& path);
// Removes the file if it is tracked, and forgets it.
void RemoveRunFile(const std::string& path);
// Removes every tracked file, the lock file too. Safe to call from a signal
// handler.
void RemoveRunFiles();
// The files are in place: they are the run's result and stay.
void KeepRunFiles();

// The lock file, which outlives the placement: it is removed once, while it
// is still held, either here or by RemoveRunFiles.
void TrackLockFile(const std::string& path);
void RemoveLockFile();

// Removes the temporary files in `folder` that runs left which no longer
// exist (a run ended by SIGKILL or a power cut cannot remove its own). Those
// of live processes stay, also those of a run into another output.
void RemoveStaleRunFiles(const std::string& folder);

// SIGINT, SIGTERM and SIGHUP remove the tracked files and then end the
// process as the signal would have (a signal that was ignored when the run
// began stays ignored). SIGXFSZ is ignored, so that a write beyond a
// file-size limit fails with an error that the run reports.
void RemoveRunFilesWhenStopped();

// From here on the run's files go into place and the run ends as a finished
// run: a stopping signal, held meanwhile, is then let go without effect, so
// that no run ends "stopped" with its new files in place.
void FinishRunDespiteStops();

// Holds off the stopping signals for its lifetime, so that none comes
// between creating a file and tracking it, or while the run's files are put
// in place.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};
