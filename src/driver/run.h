#pragma once

// The whole run of the command line: check the arguments and inputs, read the
// three listings, merge, write the reports and the output, print the summary.
// Answers the exit status.
int Run(int argc, char** argv);
