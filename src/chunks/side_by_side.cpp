#include "chunks/side_by_side.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Beyond a few parts the memory bus, not the processors, sets the pace.
constexpr size_t kMostParts = 8;

size_t Processors() {
  static const size_t count = std::max<size_t>(1, std::thread::hardware_concurrency());
  return count;
}

// Blocks the signals sent to the process on the calling thread while it
// lives, so that the threads it starts inherit that mask. Those that a
// thread's own access raises stay open: blocked, they would end the process
// without their handler (a listing cut short while it is read raises
// SIGBUS).
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t sent;
    sigfillset(&sent);
    for (int raised : {SIGBUS, SIGSEGV, SIGFPE, SIGILL}) sigdelset(&sent, raised);
    pthread_sigmask(SIG_SETMASK, &sent, &previous_);
  }
  ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

}  // namespace

size_t PartsFor(size_t bytes, size_t leastPartBytes) {
  size_t worth = leastPartBytes == 0 ? kMostParts : bytes / leastPartBytes;
  return std::max<size_t>(1, std::min({worth, Processors(), kMostParts}));
}

void RunSideBySide(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::thread> threads;
  size_t inlineFrom = count;
  {
    SignalsBlocked blocked;
    for (size_t part = 1; part < count; ++part) {
      try {
        threads.emplace_back(work, part);
      } catch (const std::system_error&) {
        inlineFrom = part;
        break;
      }
    }
  }
  if (count > 0) work(0);
  for (size_t part = inlineFrom; part < count; ++part) work(part);
  for (std::thread& thread : threads) thread.join();
}
