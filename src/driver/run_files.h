#pragma once

#include <signal.h>

#include <string>

// The files that a run creates: its two report files and the temporary file
// of the output. Until the output is in place they are the run's alone: a run
// that fails or is stopped by a signal removes them, so that it leaves
// nothing behind. Their paths are kept in static storage, where a signal
// handler can reach them.

void TrackRunFile(const std::string& path);
// Removes the file if it is tracked, and forgets it.
void RemoveRunFile(const std::string& path);
// Removes every tracked file. Safe to call from a signal handler.
void RemoveRunFiles();
// The output is in place: the files are the run's result and stay.
void KeepRunFiles();

// SIGINT, SIGTERM and SIGHUP remove the tracked files and then end the
// process as the signal would have (a signal that was ignored when the run
// began stays ignored). SIGXFSZ is ignored, so that a write beyond a
// file-size limit fails with an error that the run reports.
void RemoveRunFilesWhenStopped();

// Holds off the stopping signals for its lifetime, so that none comes
// between creating a file and tracking it, or between putting the output in
// place and keeping the run's files.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};
