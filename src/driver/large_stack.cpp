#include "driver/large_stack.h"

#include <pthread.h>

namespace {

constexpr size_t kStackBytes = size_t{1} << 30;

struct Job {
  const std::function<int()>* work;
  int result;
};

void* RunJob(void* argument) {
  auto* job = static_cast<Job*>(argument);
  job->result = (*job->work)();
  return nullptr;
}

}  // namespace

int RunWithLargeStack(const std::function<int()>& work) {
  Job job{&work, 1};
  pthread_attr_t attributes;
  pthread_t thread;
  bool started = pthread_attr_init(&attributes) == 0 &&
                 pthread_attr_setstacksize(&attributes, kStackBytes) == 0 &&
                 pthread_create(&thread, &attributes, RunJob, &job) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) return work();
  pthread_join(thread, nullptr);
  return job.result;
}
