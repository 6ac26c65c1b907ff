#!/usr/bin/env bash
# Listings with LF line ends, as disassemblers on Linux write them, in every
# mix with CRLF listings. Each run must give the results of the same listings
# with CRLF line ends (the whole-program cases' expected files); when the new
# release is an LF listing, its output, log and reject file come with LF line
# ends instead. The console keeps CRLF.
source "$(dirname "$0")/lib.sh"
cases=$(cd "$(dirname "$0")/../cases" && pwd)

# Listing styles, made from a CRLF listing.
style() {  # style, listing
  case $1 in
    crlf) cat "$2" ;;
    lf) sed 's/\r$//' "$2" ;;
    # Mostly LF, but a few lines end in CR LF, as a disassembler ends the
    # first piece of a long string literal that it splits.
    lf_some_crlf) sed '0~5!s/\r$//' "$2" ;;
  esac
}

# The expected file of a case, in the line ends of an output for this C.
expected_for() {  # style of C, expected file
  case $1 in
    crlf) cat "$2" ;;
    *) sed 's/\r$//' "$2" ;;
  esac
}

expect_results() {  # case folder, style of C
  local name
  expect_status "$(cat "$1/expected/status")"
  expect_same "$1/expected/console.txt" "$scratch/console"
  for name in out.il out.log out.rej; do
    if [ -f "$1/expected/$name" ]; then
      cmp -s <(expected_for "$2" "$1/expected/$name") "$run/$name" || fail "$name differs"
    elif [ -e "$run/$name" ]; then
      fail "$name should not exist"
    fi
  done
}

for listings in member_collisions new_members new_member_after_plain_line nested_classes; do
  case_dir=$cases/$listings
  for styles in "crlf crlf crlf" "lf crlf crlf" "crlf lf crlf" "crlf crlf lf" \
                "lf lf crlf" "lf crlf lf" "crlf lf lf" "lf lf lf" \
                "lf_some_crlf lf_some_crlf lf_some_crlf" "lf lf_some_crlf crlf"; do
    read -r style_a style_b style_c <<< "$styles"
    begin "$listings: $styles"
    style "$style_a" "$case_dir/a.il" > "$run/a.il"
    style "$style_b" "$case_dir/b.il" > "$run/b.il"
    style "$style_c" "$case_dir/c.il" > "$run/c.il"
    graft a.il b.il c.il out.il
    expect_results "$case_dir" "$style_c"
  done
done

# A CRLF listing whose empty lines and instruction lines end in LF alone is
# read as its CRLF conversion: as all three listings, it comes out as that
# conversion, every line ending in CR LF.
begin "CRLF listing with some LF lines"
for name in a b c; do sed '/IL_\|^\r$/s/\r$//' "$fixtures/small.il" > "$run/$name.il"; done
graft a.il b.il c.il out.il
expect_status 0
expect_same "$fixtures/small.il" "$run/out.il"

# A mod whose changed lines the modder's editor ended in LF alone, over an
# original and a release that are CRLF or have LF lines of their own
# elsewhere: the output ends every line in CR LF, and a second graft over it
# changes nothing.
for original_lf in none empty_lines; do
  begin "mod with some LF lines over a CRLF original with LF lines: $original_lf"
  if [ $original_lf = none ]; then
    cp "$fixtures/small.il" "$run/a.il"
  else
    sed '/^\r$/s/\r$//' "$fixtures/small.il" > "$run/a.il"
  fi
  cp "$run/a.il" "$run/c.il"
  sed '/IL_/s/\r$//' "$fixtures/small_mod.il" > "$run/b.il"
  graft a.il b.il c.il out.il
  expect_status 0
  grep -qv $'\r$' "$run/out.il" && fail "the output has lines that end in LF alone"
  cp "$run/out.il" "$run/first.il"
  graft a.il b.il first.il second.il
  expect_status 0
  expect_same "$run/out.il" "$run/second.il"
done

finish
