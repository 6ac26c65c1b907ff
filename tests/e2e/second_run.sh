#!/usr/bin/env bash
# For run_scenario.sh, in the scratch folder: grafts the mod once more onto
# the output (`ilgraft OPTION... a.il b.il out.il again.il`). That second run
# must change nothing and fail nothing that the first run did not.
#
#   second_run.sh ILGRAFT [OPTION...]
set -u
ilgraft=$1
shift
"$ilgraft" "$@" a.il b.il out.il again.il > again_console.txt
status=$?
# 2 is a run that wrote its output and logged failures, which the checks
# below weigh.
[ "$status" = 0 ] || [ "$status" = 2 ] ||
  { cat again_console.txt; echo "FAIL: the second run failed with status $status"; exit 1; }
cmp -s out.il again.il || { echo "--- $PWD: the second run changed the output:"; diff out.il again.il | head -20; exit 1; }
new_fails=$(grep -h '^FAIL: ' again.log 2>/dev/null | grep -vxF -f <(grep -h '^FAIL: ' out.log 2>/dev/null) || true)
[ -z "$new_fails" ] || { echo "--- $PWD: the second run failed what the first did not:"; echo "$new_fails"; exit 1; }
