# The release's attribute stays on the getter, with or without the mod's change.
sed -n '/get_Steps() cil managed/,/end of method/p' out.il | grep -q 'CompilerGeneratedAttribute::.ctor' ||
  { echo "--- the getter lost the release's attribute"; exit 1; }
