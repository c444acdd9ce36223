#!/usr/bin/env bash
# The built-in player plays the first campaign from an empty save directory,
# following the lessons as a new player would: every stage is cleared in
# order, every lesson is finished, and the run ends at the ending.
#   whole_campaign.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1
data=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

out=$("$program" --headless --data "$data" --save-dir "$dir/save" --lang en --autoplay --campaign \
  --campaign-report "$dir/report.csv" 2>/dev/null)
fail() {
  echo "FAIL: $1"
  tail -n 12 <<<"$out"
  exit 1
}

last=$(tail -n 1 <<<"$out")
[[ $last == "campaign: reached the ending after 31 stages, "* ]] || fail "the campaign did not reach the ending"
grep -qx "lessons: finished 1 2 3 4 5 6 7 8 9 10 11 12 13 14 (14 of 14)" <<<"$out" || fail "a lesson was left unfinished"

# The report's cleared rows are the stages 0..30, once each and in order.
cleared=$(awk -F, 'NR > 1 && $2 == "cleared" { printf "%s ", $1 }' "$dir/report.csv")
expected=$(seq -s ' ' 0 30)
[[ $cleared == "$expected " ]] || fail "stages cleared out of order: $cleared"
[[ -s $dir/save/V300.svd ]] || fail "no save file was written"
echo "$last"
