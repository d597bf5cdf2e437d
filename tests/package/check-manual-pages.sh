#!/usr/bin/env bash
# The manual pages format without a warning (groff and man --warnings), and the page of
# kelvask-tool describes every command and every render option that the tool offers.
#
#   check-manual-pages.sh SOURCE_DIR KELVASK_TOOL
set -euo pipefail
source_dir=$1 tool=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for name in kelvask kelvask-tool; do
  page="$source_dir/packaging/$name.1"
  warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff cannot format $name.1"
  [[ -z "$warnings" ]] || fail "groff warns about $name.1: $warnings"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$scratch/$name.txt") || fail "man cannot show $name.1"
  [[ -z "$warnings" ]] || fail "man --warnings about $name.1: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION FILES "SEE ALSO"; do
    grep -qx "$section" "$scratch/$name.txt" || fail "$name.1 has no $section section"
  done
done

page="$source_dir/packaging/kelvask-tool.1"
# The headings of the page's entries (each the line after a .TP), and the option headings of
# the render entry (between its .RS and .RE).
awk 'previous == ".TP" { print } { previous = $0 }' "$page" >"$scratch/headings"
awk '/^\.BI render / { inside = 1 } inside && /^\.RE/ { exit } inside' "$page" >"$scratch/render-entry"
commands=$("$tool" --help | sed -n '/^Subcommands:/,/^$/p' | awk '/^  [a-z]/ { print $1 }')
[[ -n "$commands" ]] || fail "kelvask-tool --help lists no subcommands"
for c in $commands; do
  grep -Eq "^\.(B|BI) $c( |$)" "$scratch/headings" || fail "kelvask-tool.1 has no entry for the command '$c'"
  grep -Eq "^\.B kelvask-tool $c( |$)" "$page" || fail "kelvask-tool.1's synopsis lacks the command '$c'"
  "$tool" "$c" --help | grep -q '^Examples\?:' || fail "kelvask-tool $c --help shows no example"
done
for option in $("$tool" render --help | grep -o -- '--[a-z]*' | sort -u); do
  [[ "$option" == --help ]] && continue
  grep -q -- "^\.BI\? \\\\-\\\\-${option#--}\( \|$\)" "$scratch/render-entry" ||
    fail "kelvask-tool.1 does not describe render $option"
done

if ((failures > 0)); then
  echo "$failures manual page checks failed" >&2
  exit 1
fi
echo "both manual pages format without warnings; kelvask-tool.1 covers: $(echo $commands)"
