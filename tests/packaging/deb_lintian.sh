#!/usr/bin/env bash
# Lintian finds no error and no warning in the package, and no informational tag beyond those the
# README's Install section lists (none today).
# Usage: deb_lintian.sh OUT
set -euo pipefail
deb=$(echo "$1"/*.deb)
allowed_info=()

status=0
lintian --display-info --tag-display-limit 0 --fail-on error,warning "$deb" >"$1/lintian.log" 2>&1 ||
    status=$?
cat "$1/lintian.log"
((status == 0)) || { echo "FAIL: lintian found errors or warnings (exit code $status)"; exit 1; }
while read -r kind tag; do
    [[ $kind == I: ]] || continue
    [[ " ${allowed_info[*]-} " == *" $tag "* ]] || { echo "FAIL: informational tag $tag"; exit 1; }
done < <(sed -n 's/^\([EWI]:\) [^ ]*: \([^ ]*\).*/\1 \2/p' "$1/lintian.log")
echo "lintian: $(basename "$deb") is clean"
