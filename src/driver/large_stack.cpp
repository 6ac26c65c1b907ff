#include "driver/large_stack.h"

#include "chunks/side_by_side.h"

#include <pthread.h>
#include <signal.h>

namespace {

constexpr size_t kStackBytes = size_t{1} << 30;

struct Job {
  const std::function<int()>* work;
  int result;
  sigset_t signalMask;
};

void* RunJob(void* argument) {
  auto* job = static_cast<Job*>(argument);
  pthread_sigmask(SIG_SETMASK, &job->signalMask, nullptr);
  job->result = (*job->work)();
  return nullptr;
}

}  // namespace

int RunWithLargeStack(const std::function<int()>& work) {
  // Signals sent to the process are left to the worker alone, so that the
  // worker can hold them off for a moment; it starts with the mask of now.
  sigset_t all;
  sigfillset(&all);
  Job job{&work, 1, {}};
  pthread_sigmask(SIG_SETMASK, &all, &job.signalMask);
  pthread_attr_t attributes;
  pthread_t thread;
  bool started = pthread_attr_init(&attributes) == 0 &&
                 pthread_attr_setstacksize(&attributes, StackBytesWithinLimits(kStackBytes)) == 0 &&
                 pthread_create(&thread, &attributes, RunJob, &job) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) {
    pthread_sigmask(SIG_SETMASK, &job.signalMask, nullptr);
    return work();
  }
  pthread_join(thread, nullptr);
  return job.result;
}
