#pragma once

// Listings are read by mapping their files. Should a file be cut short by
// another program while the run still uses it, touching the lost bytes
// raises SIGBUS. This installs a handler that turns that into a clear
// message and status 1 instead of a crash, after removing the files the run
// has made so far (run_files.h), so that nothing half-written is left behind.
void EndRunCleanlyIfAnInputShrinks();
