#include "chunks/side_by_side.h"

#include <pthread.h>
#include <sys/resource.h>
#include <signal.h>

#include <algorithm>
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

size_t StackBytesWithinLimits(size_t wanted) {
  // The reader refuses classes nested deeper than it can handle; this is
  // ample for that depth, also in instrumented builds.
  constexpr size_t kLeastStackBytes = size_t{64} << 20;
  struct rlimit limit;
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
  return std::max(kLeastStackBytes, std::min<size_t>(wanted, limit.rlim_cur / 8));
}

size_t PartsFor(size_t bytes, size_t leastPartBytes) {
  size_t worth = leastPartBytes == 0 ? kMostParts : bytes / leastPartBytes;
  return std::max<size_t>(1, std::min({worth, Processors(), kMostParts}));
}

namespace {

struct Part {
  const std::function<void(size_t)>* work;
  size_t index;
};

void* RunPart(void* argument) {
  auto* part = static_cast<Part*>(argument);
  (*part->work)(part->index);
  return nullptr;
}

// Starts a thread for one part; false where none can be had.
bool StartPart(pthread_t& thread, Part& part, size_t stackBytes) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  bool started = (stackBytes == 0 || pthread_attr_setstacksize(&attributes, stackBytes) == 0) &&
                 pthread_create(&thread, &attributes, RunPart, &part) == 0;
  pthread_attr_destroy(&attributes);
  return started;
}

}  // namespace

void RunSideBySide(size_t count, const std::function<void(size_t)>& work, size_t stackBytes) {
  std::vector<Part> parts(count);
  std::vector<pthread_t> threads;
  threads.reserve(count);
  size_t inlineFrom = count;
  {
    SignalsBlocked blocked;
    for (size_t part = 1; part < count; ++part) {
      parts[part] = {&work, part};
      pthread_t thread;
      if (!StartPart(thread, parts[part], stackBytes)) {
        inlineFrom = part;
        break;
      }
      threads.push_back(thread);
    }
  }
  if (count > 0) work(0);
  for (size_t part = inlineFrom; part < count; ++part) work(part);
  for (pthread_t thread : threads) pthread_join(thread, nullptr);
}
