#!/usr/bin/env bash
# Runs in the scratch folder after the standard checks: compiles
# subscriber.cs against the grafted assembly and compares what it prints
# with expected/subscriber.txt.
set -u
scenario=$1
mkdir -p subscriber
# The grafted assembly keeps the name of the release, which the subscriber
# then asks for at run time.
cp out.exe subscriber/prog.exe || exit 1
mcs -r:subscriber/prog.exe -out:subscriber/subscriber.exe "$scenario/subscriber.cs" > subscriber/mcs.txt 2>&1 ||
  { cat subscriber/mcs.txt; echo "FAIL: the subscriber does not compile against the output"; exit 1; }
mono subscriber/subscriber.exe > subscriber.txt 2>&1 || { cat subscriber.txt; exit 1; }
cmp -s "$scenario/expected/subscriber.txt" subscriber.txt ||
  { echo "--- subscriber.txt differs:"; cat "$scenario/expected/subscriber.txt"; echo ---; cat subscriber.txt; exit 1; }
