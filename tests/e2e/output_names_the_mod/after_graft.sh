# The output path names the mod's listing, directly and through a symbolic
# link: refused with status 1 before anything is read or created, and the
# three listings stay as they were.
scenario=$1
ilgraft=$2
mkdir -p before && cp a.il b.il c.il before/ || exit 1
ln -sf b.il mod-link.il
for output in b.il mod-link.il; do
  "$ilgraft" a.il b.il c.il "$output" > refused.txt
  status=$?
  expected="FAIL: $output is the listing b.il; ilgraft replaces only the new release's listing!"$'\r'
  [ "$status" = 1 ] || { echo "--- status $status for output $output"; exit 1; }
  [ "$(cat refused.txt)" = "$expected" ] || { echo "--- refused.txt for $output:"; cat -A refused.txt; exit 1; }
done
for listing in a.il b.il c.il; do
  cmp -s "before/$listing" "$listing" || { echo "--- $listing was changed"; exit 1; }
done
for report in b.log b.rej mod-link.log mod-link.rej; do
  [ ! -e "$report" ] || { echo "--- $report was created"; exit 1; }
done
