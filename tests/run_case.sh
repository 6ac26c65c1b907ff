#!/usr/bin/env bash
# Runs one whole-program case: the files of the case folder (its listings)
# are copied to a scratch folder and grafted there, by default as
# `ilgraft a.il b.il c.il out.il`; a file `args` in the case folder gives other
# arguments (split at white space). The results are compared byte for byte
# with the files under expected/:
#   console.txt  what ilgraft prints
#   status       its exit status (a number)
#   out.il       the output listing (absent: no output may be written)
#   out.log      the log (absent: no log may be left)
#   out.rej      the reject file (absent: no reject file may be left)
#   out.diff     the diff file (absent: no diff file may be left)
set -u
ilgraft=$1
case_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
find "$case_dir" -maxdepth 1 -type f ! -name args -exec cp {} "$scratch"/ \;
args=(a.il b.il c.il out.il)
[ -f "$case_dir/args" ] && read -r -a args < "$case_dir/args"
cd "$scratch" || exit 1
"$ilgraft" "${args[@]}" > console.txt
echo "$?" > status

failed=0
for name in console.txt status out.il out.log out.rej out.diff; do
  expected="$case_dir/expected/$name"
  if [ -f "$expected" ]; then
    if ! cmp -s "$expected" "$name"; then
      echo "--- $name differs (expected, then actual):"
      cat -A "$expected" 2>/dev/null | head -40
      echo "---"
      cat -A "$name" 2>/dev/null | head -40
      failed=1
    fi
  elif [ -e "$name" ]; then
    echo "--- $name should not exist, but holds:"
    cat -A "$name" | head -40
    failed=1
  fi
done
exit $failed
