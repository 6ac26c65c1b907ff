# What a user does with a class that was rejected whole: paste its record
# from the reject file into the output listing. Pasted, the output assembles
# and runs with the mod's class in it.
scenario=$1
sed '/^-\{80\}\r\?$/d' out.rej | cat out.il - > pasted.il
ilasm /output:pasted.exe pasted.il > pasted_ilasm.txt 2>&1 || { cat pasted_ilasm.txt; exit 1; }
mono pasted.exe > pasted_run.txt 2> pasted_run.err || { cat pasted_run.err; exit 1; }
cmp -s "$scenario/expected/pasted_run.txt" pasted_run.txt ||
  { echo "--- the pasted output runs differently:"; cat pasted_run.txt; exit 1; }
