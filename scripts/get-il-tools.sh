#!/usr/bin/env bash
# Fetches Microsoft's IL disassembler and assembler for Linux (ildasm, ilasm)
# as NuGet packages, with the .NET SDK's own package restore:
#
#   get-il-tools.sh DIR [VERSION]
#
# leaves DIR/ildasm and DIR/ilasm (links into DIR/packages/). VERSION is the
# packages' version (default 10.0.14; 9.0.x works the same). Nothing is
# fetched again when DIR already has them. Exits 77 when `dotnet` is missing,
# 1 when the restore fails (its output is printed).
set -u -o pipefail
dir=$1
version=${2:-10.0.14}
project=$(cd "$(dirname "$0")/il-tools" && pwd)/il-tools.csproj

if [ -x "$dir/ildasm" ] && [ -x "$dir/ilasm" ]; then
  exit 0
fi
command -v dotnet >/dev/null || { echo "dotnet not installed: no IL tools"; exit 77; }
mkdir -p "$dir" || exit 1
dir=$(cd "$dir" && pwd)

# The restore writes its obj/ folder into DIR, never beside the project.
if ! DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 dotnet restore "$project" \
    --packages "$dir/packages" -p:IlToolsVersion="$version" \
    -p:BaseIntermediateOutputPath="$dir/obj/" -p:MSBuildProjectExtensionsPath="$dir/obj/" \
    > "$dir/restore.txt" 2>&1; then
  cat "$dir/restore.txt"
  echo "restore of the IL tools $version failed"
  exit 1
fi
for tool in ildasm ilasm; do
  binary=$dir/packages/runtime.linux-x64.microsoft.netcore.$tool/$version/runtimes/linux-x64/native/$tool
  [ -f "$binary" ] || { echo "$binary missing after the restore"; exit 1; }
  chmod +x "$binary" && ln -sf "$binary" "$dir/$tool" || exit 1
done
