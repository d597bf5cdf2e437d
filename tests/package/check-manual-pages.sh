#!/usr/bin/env bash
# The manual pages format without a warning (groff and man --warnings), and the page of
# kelvask-tool describes every command that the tool offers, each with all its options.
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
# The headings of the page's entries (each the line after a .TP outside .RS/.RE), and the
# entry of one command: from its heading to the next top-level .TP.
awk '/^\.RS/ { depth++ } /^\.RE/ { depth-- } previous == ".TP" && depth == 0 { print } { previous = $0 }' \
  "$page" >"$scratch/headings"
entry() {
  awk -v command="$1" '
    /^\.RS/ { depth++ } /^\.RE/ { depth-- }
    inside && depth == 0 && /^\.TP/ { exit }
    previous == ".TP" && depth == 0 && ($2 == command || $2 ~ "^" command "$") && /^\.BI? / { inside = 1 }
    inside { print }
    { previous = $0 }' "$page"
}
commands=$("$tool" --help | sed -n '/^Subcommands:/,/^$/p' | awk '/^  [a-z]/ { print $1 }')
[[ -n "$commands" ]] || fail "kelvask-tool --help lists no subcommands"
for c in $commands; do
  grep -Eq "^\.(B|BI) $c( |$)" "$scratch/headings" || { fail "kelvask-tool.1 has no entry for the command '$c'"; continue; }
  grep -Eq "^\.B kelvask-tool $c( |$)" "$page" || fail "kelvask-tool.1's synopsis lacks the command '$c'"
  "$tool" "$c" --help | grep -q '^Examples\?:' || fail "kelvask-tool $c --help shows no example"
  entry "$c" >"$scratch/entry"
  # Every option the command offers is described in its entry (groff writes - as \-).
  for option in $("$tool" "$c" --help | sed -n '/^Options:/,/^$/p' | grep -o -- '^ *\(-[a-z],\)\?--[a-z][a-z-]*' |
                  grep -o -- '--[a-z-]*' | sort -u); do
    [[ "$option" == --help ]] && continue
    written=${option//-/\\-}
    grep -qwF -- "$written" "$scratch/entry" || fail "kelvask-tool.1 does not describe $c $option"
  done
done

if ((failures > 0)); then
  echo "$failures manual page checks failed" >&2
  exit 1
fi
echo "both manual pages format without warnings; kelvask-tool.1 covers: $(echo $commands)"
