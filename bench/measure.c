/* Runs a command and writes its wall time, CPU time (user + system), peak
 * resident set size and exit status to a file:
 *
 *     measure RESULT_FILE COMMAND [ARG ...]
 *
 * The benchmark cannot take a child's peak memory from its own wait4: a
 * child forked from Python starts out with the Python process's pages, and
 * the kernel keeps that high-water mark across the exec, so every tool would
 * seem to need at least as much memory as the benchmark itself. Forked from
 * this small program instead, the floor is about a megabyte. The command's
 * standard streams are this program's. */
#define _GNU_SOURCE
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double seconds(struct timeval t) { return t.tv_sec + t.tv_usec / 1e6; }

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: measure RESULT_FILE COMMAND [ARG ...]\n");
    return 2;
  }
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child = fork();
  if (child < 0) {
    perror("measure: fork");
    return 2;
  }
  if (child == 0) {
    execvp(argv[2], argv + 2);
    perror("measure: exec");
    _exit(127);
  }
  int status;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) < 0) {
    perror("measure: wait4");
    return 2;
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  double wall = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  FILE* result = fopen(argv[1], "w");
  if (!result) {
    perror("measure: result file");
    return 2;
  }
  fprintf(result, "%.6f %.6f %ld %d\n", wall, seconds(usage.ru_utime) + seconds(usage.ru_stime),
          usage.ru_maxrss, code);
  return fclose(result) == 0 ? 0 : 2;
}
