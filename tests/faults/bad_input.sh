#!/usr/bin/env bash
# Input that no disassembler writes: a compiled assembly, files that are no
# listing (binary garbage, NUL bytes, CR line ends), NUL bytes in a listing, a 10 MB line and 1,000 levels of nested classes. Each case has its exact outcome: the
# status, the console and the output listing byte for byte.
source "$(dirname "$0")/lib.sh"

no_chunks="${read_ok}Writing out.il... Done!\r\nNo chunks found to patch. Bug, or pointless misuse of program?\r\n"
patched_one="${read_ok}Writing out.il... Done!\r\nChunks Patched: 1     (100%)\r\nTotal Chunks:   1    \r\n"

# Grafts a.il b.il c.il of the run folder and expects status 0, the console
# given and an output identical to the file given.
expect_graft() {
  graft a.il b.il c.il out.il
  expect_status 0
  expect_console "$1"
  expect_same "$2" "$run/out.il"
}

# --- A compiled assembly -------------------------------------------------------
# Refused where it is read, whichever of the three it is; nothing is created.
printf 'MZ\x90\x00\x03\x00\x00\x00' > "$scratch/Game.exe"
cat "$fixtures/garbage.bin" >> "$scratch/Game.exe"
compiled='is a compiled assembly, not a listing; disassemble it first!\n'
# The file as listing a, b or c, the others the small listing: the run stops
# with the fatal message where that file is read, status 1, nothing created.
expect_refused_as() {  # a, b or c; file; message after the file's name
  for name in a b c; do cp "$fixtures/small.il" "$run/$name.il"; done
  cp "$2" "$run/$1.il"
  graft a.il b.il c.il out.il
  expect_status 1
  case $1 in
    a) expect_console "Reading a.il...FATAL ERROR: a.il $3" ;;
    b) expect_console "Reading a.il... Done.\r\nReading b.il...FATAL ERROR: b.il $3" ;;
    c) expect_console "Reading a.il... Done.\r\nReading b.il... Done.\r\nReading c.il...FATAL ERROR: c.il $3" ;;
  esac
  expect_files a.il b.il c.il
}

for place in a b c; do
  begin "compiled assembly as $place"
  expect_refused_as "$place" "$scratch/Game.exe" "$compiled"
done

# --- UTF-16 text -------------------------------------------------------------
# A listing saved as UTF-16, in either byte order, with or without a byte order
# mark: refused where it is read, as a compiled assembly is; nothing is created.
utf16='is UTF-16 text; save the listing as UTF-8 (ildasm /UTF8) and run again!\n'
for encoding in UTF-16LE UTF-16BE; do
  for mark in "" "\xEF\xBB\xBF"; do
    begin "$encoding listing${mark:+ with a byte order mark}"
    for name in a b; do cp "$fixtures/small.il" "$run/$name.il"; done
    # iconv turns the UTF-8 byte order mark into UTF-16's.
    { printf "$mark"; cat "$fixtures/small.il"; } | iconv -f UTF-8 -t "$encoding" > "$run/c.il"
    graft a.il b.il c.il out.il
    expect_status 1
    expect_console "Reading a.il... Done.\r\nReading b.il... Done.\r\nReading c.il...FATAL ERROR: c.il $utf16"
    expect_files a.il b.il c.il
  done
done

# Named as the output, it is refused before anything is read, and kept.
begin "compiled assembly as the output"
for name in a b c; do cp "$fixtures/small.il" "$run/$name.il"; done
cp "$scratch/Game.exe" "$run/Game.exe"
graft a.il b.il c.il Game.exe
expect_status 1
expect_console "FAIL: Game.exe is a compiled assembly; ilgraft writes a listing and does not overwrite it!\r\n"
expect_same "$scratch/Game.exe" "$run/Game.exe"
expect_files a.il b.il c.il Game.exe

# --- Not a listing -------------------------------------------------------------
# A file without a single .assembly or .class line, or one whose lines end in
# CR alone, is refused where it is read, status 1, nothing created.
not_listing='is not an IL listing (no .assembly or .class line)!\n'
cr_alone='is not an IL listing as read here: its lines end in CR alone; convert them to CR LF first!\n'
: > "$scratch/empty.il"
head -c 1048576 /dev/zero | tr '\0' z > "$scratch/z.il"
head -c 8388608 /dev/zero > "$scratch/nul.il"
tr '\n' '\r' < "$fixtures/small.il" | tr -s '\r' > "$scratch/cr.il"
printf '// .class Foo\r\nnot.class Bar\r\n  .classy Baz\r\n' > "$scratch/mentions.il"
for setup in "garbage.bin:$fixtures/garbage.bin:$not_listing" "empty:$scratch/empty.il:$not_listing" \
             "1 MB of z:$scratch/z.il:$not_listing" "8 MB of NUL:$scratch/nul.il:$not_listing" \
             "keywords inside lines:$scratch/mentions.il:$not_listing" \
             "CR line ends:$scratch/cr.il:$cr_alone"; do
  IFS=: read -r what file message <<< "$setup"
  for place in a c; do
    begin "$what as $place"
    expect_refused_as "$place" "$file" "$message"
  done
done

begin "/dev/null as A"
for name in b c; do cp "$fixtures/small.il" "$run/$name.il"; done
graft /dev/null b.il c.il out.il
expect_status 1
expect_console "Reading /dev/null...FATAL ERROR: /dev/null $not_listing"
expect_files b.il c.il

# --- NUL bytes ----------------------------------------------------------------
# Two classes whose names differ only after a NUL, with NULs in a comment and
# in method bodies; the mod changes the second class only.
twin_class() {  # name suffix, value loaded
  printf '.class public auto ansi Twin\0%s\r\n       extends [mscorlib]System.Object\r\n{\r\n' "$1"
  printf '  // a comment \0 with a NUL\r\n'
  printf '  .method public hidebysig static int32 Get() cil managed\r\n  {\r\n'
  printf '    // Code size       2 (0x2)\r\n    .maxstack  8\r\n'
  printf '    IL_0000:  ldc.i4.%s // \0\r\n    IL_0001:  ret\r\n' "$2"
  printf '  } // end of method Twin\0%s::Get\r\n\r\n} // end of class Twin\0%s\r\n\r\n' "$1" "$1"
}
begin "NUL bytes"
{ cat "$fixtures/small.il"; twin_class a 1; twin_class b 1; } > "$run/a.il"
{ cat "$fixtures/small.il"; twin_class a 1; twin_class b 2; } > "$scratch/nul_mod.il"
cp "$scratch/nul_mod.il" "$run/b.il"
cp "$run/a.il" "$run/c.il"
expect_graft "$patched_one" "$scratch/nul_mod.il"

# --- A 10 MB line -------------------------------------------------------------
# A class whose header line is 10 MB long, holding a method with a 10 MB body
# line; the mod changes that method.
long_class() {  # value loaded
  printf '.class public auto ansi Long'
  head -c 10485760 /dev/zero | tr '\0' 'L'
  printf '\r\n       extends [mscorlib]System.Object\r\n{\r\n'
  printf '  .method public hidebysig static string Get() cil managed\r\n  {\r\n'
  printf '    // Code size       6 (0x6)\r\n    .maxstack  8\r\n    IL_0000:  ldstr      "'
  head -c 10485760 /dev/zero | tr '\0' 'S'
  printf '%s"\r\n    IL_0005:  ret\r\n  } // end of method Long::Get\r\n\r\n} // end of class Long\r\n' "$1"
}
begin "10 MB lines"
{ cat "$fixtures/small.il"; long_class 1; } > "$run/a.il"
{ cat "$fixtures/small.il"; long_class 2; } > "$scratch/long_mod.il"
cp "$scratch/long_mod.il" "$run/b.il"
cp "$run/a.il" "$run/c.il"
expect_graft "$patched_one" "$scratch/long_mod.il"
rm -f "$scratch/long_mod.il"

# --- 1,000 levels of nested classes ---------------------------------------------
# Each level holds a field and a nested class; the innermost holds a method
# that loads the given value.
nested_listing() {  # levels, value loaded
  local levels=$1 level indent
  printf '.assembly extern mscorlib\r\n{\r\n  .ver 4:0:0:0\r\n}\r\n'
  for ((level = 0; level < levels; level++)); do
    printf -v indent '%*s' $((2 * level)) ''
    if [ "$level" -eq 0 ]; then
      printf '.class public auto ansi N0\r\n'
    else
      printf '%s.class auto ansi nested public N%d\r\n' "$indent" "$level"
    fi
    printf '%s       extends [mscorlib]System.Object\r\n%s{\r\n' "$indent" "$indent"
    printf '%s  .field public int32 f%d\r\n' "$indent" "$level"
  done
  printf -v indent '%*s' $((2 * levels)) ''
  printf '%s.method public hidebysig static int32 Get() cil managed\r\n%s{\r\n' "$indent" "$indent"
  printf '%s  // Code size       2 (0x2)\r\n%s  .maxstack  8\r\n' "$indent" "$indent"
  printf '%s  IL_0000:  ldc.i4.%d\r\n%s  IL_0001:  ret\r\n' "$indent" "$2" "$indent"
  printf '%s} // end of method N%d::Get\r\n' "$indent" $((levels - 1))
  for ((level = levels - 1; level >= 0; level--)); do
    printf -v indent '%*s' $((2 * level)) ''
    printf '%s} // end of class N%d\r\n' "$indent" "$level"
  done
}
nested_listing 1000 1 > "$scratch/deep.il"
nested_listing 1000 2 > "$scratch/deep_changed.il"

begin "1,000 levels, all three the same"
for name in a b c; do cp "$scratch/deep.il" "$run/$name.il"; done
expect_graft "$no_chunks" "$scratch/deep.il"

begin "1,000 levels, no mod, the release changed at the bottom"
cp "$scratch/deep.il" "$run/a.il"
cp "$scratch/deep.il" "$run/b.il"
cp "$scratch/deep_changed.il" "$run/c.il"
expect_graft "$no_chunks" "$scratch/deep_changed.il"

begin "1,000 levels, the mod changes the bottom"
cp "$scratch/deep.il" "$run/a.il"
cp "$scratch/deep_changed.il" "$run/b.il"
cp "$scratch/deep.il" "$run/c.il"
expect_graft "$patched_one" "$scratch/deep_changed.il"

finish
