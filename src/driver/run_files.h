#pragma once

#include <signal.h>

#include <string>

// The files that a run creates: the temporary files of its output and its
// three reports. Until they are put in place they are the run's alone: a run
// that fails or is stopped by a signal removes them, so that it leaves
// nothing behind and the files they were to replace as they were. Their
// paths are kept in static storage, where a signal handler can reach them.

void TrackRunFile(const std::string& path);
// Removes the file if it is tracked, and forgets it.
void RemoveRunFile(const std::string& path);
// Removes every tracked file. Safe to call from a signal handler.
void RemoveRunFiles();
// The files are in place: they are the run's result and stay.
void KeepRunFiles();

// SIGINT, SIGTERM and SIGHUP remove the tracked files and then end the
// process as the signal would have (a signal that was ignored when the run
// began stays ignored). SIGXFSZ is ignored, so that a write beyond a
// file-size limit fails with an error that the run reports.
void RemoveRunFilesWhenStopped();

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
