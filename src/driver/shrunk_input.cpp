/*
 * On SIGBUS, reports on standard output that a listing was cut short, removes the run's files and
 * ends the process with _exit, which like write is async-signal-safe.
 */
#include "driver/shrunk_input.h"

#include <signal.h>
#include <unistd.h>

#include "driver/run_files.h"

namespace {

void OnBusError(int) {
  static const char kMessage[] = "FATAL ERROR: A listing was cut short while it was being read!\n";
  [[maybe_unused]] ssize_t written = ::write(STDOUT_FILENO, kMessage, sizeof kMessage - 1);
  RemoveRunFiles();
  ::_exit(1);
}

}  // namespace

void EndRunCleanlyIfAnInputShrinks() {
  struct sigaction action = {};
  action.sa_handler = OnBusError;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, nullptr);
}
