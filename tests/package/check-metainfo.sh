#!/usr/bin/env bash
# The software-centre data passes appstreamcli validate (offline), and every screenshot it
# names is a picture of the user guide.
#
#   check-metainfo.sh SOURCE_DIR METAINFO.xml
set -euo pipefail
source_dir=$1 metainfo=$2
appstreamcli validate --no-net --explain "$metainfo"
failures=0
shots=$(sed -n 's:.*<image>.*/docs/\(.*\)</image>.*:\1:p' "$metainfo")
[[ -n "$shots" ]] || { echo "FAIL: $metainfo names no screenshot" >&2; exit 1; }
for shot in $shots; do
  [[ -f "$source_dir/docs/$shot" ]] || { echo "FAIL: screenshot docs/$shot does not exist" >&2; failures=$((failures + 1)); }
done
((failures == 0))
