#!/usr/bin/env bash
# The zip a teacher hands out holds the built site, every file byte for byte and nothing else,
# inside one folder named after the version; packing the same site twice gives the same bytes.
# Usage: site_zip.sh ZIPSITE_PY SITE_FOLDER VERSION
set -euo pipefail
zipsite=$1 site=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
name=hyperboloid-web-$version
for k in 1 2; do
    mkdir "$tmp/$k"
    python3 "$zipsite" "$site" "$name" "$tmp/$k/$name.zip"
    # A second apart, so that any time stamp taken from the packing would show.
    [[ $k == 2 ]] || sleep 1.1
done
cmp "$tmp/1/$name.zip" "$tmp/2/$name.zip" || { echo "two packings differ"; exit 1; }
mkdir "$tmp/unpacked"
(cd "$tmp/unpacked" && cmake -E tar xf "$tmp/1/$name.zip")
top=$(ls -A "$tmp/unpacked")
[[ $top == "$name" ]] || { echo "the zip's top level is '$top', not $name"; exit 1; }
diff -r "$site" "$tmp/unpacked/$name" || { echo "the zip is not the site"; exit 1; }
[[ -f $tmp/unpacked/$name/index.html && -f $tmp/unpacked/$name/hyperboloid-embedded.js ]] ||
    { echo "the page or its program for the disk is missing"; exit 1; }
echo "the zip holds the site as $name/"
