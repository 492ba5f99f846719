#!/usr/bin/env bash
# The Debian package: its control fields, with the dependencies found by dpkg-shlibdeps and those
# listed by hand; the files a desktop and a Debian system look for, the licence and the changelog
# among them; unpacked into a throwaway folder, the program in it starts and shows its windows.
# Usage: deb_package.sh OUT VERSION RELEASE_DATE LICENSE [RUN-TIME DEPENDENCY...]
set -euo pipefail
deb=$(echo "$1"/*.deb)
version=$2
release_date=$3
license=$4
shift 4
runtime_depends=("$@")
app_id=org.hyperboloid.Hyperboloid

# A scratch folder (`tmp`), `fail`, and a private X server with the program on it.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/helpers.sh"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == hyperboloid ]] || fail "Package is '$(field Package)'"
[[ $(field Maintainer) == *@* ]] || fail "Maintainer is '$(field Maintainer)'"
[[ -n $(field Description) ]] || fail "no Description"
# Found by dpkg-shlibdeps, not written by hand.
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    [[ ", $(field Depends)" == *", $lib "* ]] || fail "Depends lacks $lib: $(field Depends)"
done
# Listed by hand, for what the program loads without linking it.
for package in "${runtime_depends[@]}"; do
    [[ ", $(field Depends)," == *", $package,"* ]] ||
        fail "Depends lacks $package: $(field Depends)"
done
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
# Qt's own texts in the program's languages, and a face for the Chinese, Japanese and Korean
# captions, which it does without.
recommends="qt6-translations-l10n, fonts-noto-cjk | fonts-vlgothic | fonts-nanum"
[[ $(field Recommends) == "$recommends" ]] || fail "Recommends is '$(field Recommends)'"

dpkg -x "$deb" "$tmp/root"
program=$tmp/root/usr/bin/hyperboloid
for file in usr/bin/hyperboloid "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "usr/share/icons/hicolor/48x48/apps/$app_id.png" usr/share/man/man1/hyperboloid.1.gz \
    usr/share/doc/hyperboloid/copyright usr/share/doc/hyperboloid/changelog.gz \
    usr/share/doc/hyperboloid/guide.html \
    usr/share/hyperboloid/translations/hyperboloid_de.qm \
    usr/share/hyperboloid/translations/hyperboloid_zh_CN.qm; do
    [[ -f $tmp/root/$file ]] || fail "package lacks $file"
done

# The guide F1 shows, as a page in the documentation folder: every key the packaged program's
# --help lists stands in its table of keys.
guide=$tmp/root/usr/share/doc/hyperboloid/guide.html
help=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE= LC_ALL=C.UTF-8 "$program" --help)
keys=$(sed -n '/Keys:$/,/^$/p' <<<"$help" | sed -n 's/^  \([^ ].*[^ ]\)  .*/\1/p' | sed 's/ *$//')
[[ -n $keys ]] || fail "the packaged program's --help lists no keys"
while read -r keys_row; do
    grep -qF "<th align=\"left\">$keys_row</th>" "$guide" || fail "guide.html lacks the keys $keys_row"
done <<<"$keys"
grep -qF '<html lang="en">' "$guide" || fail "guide.html is no English page"

# The copyright file in Debian's machine-readable form, with the project's own licence.
copyright=$tmp/root/usr/share/doc/hyperboloid/copyright
[[ $(head -n1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "copyright is not machine-readable: $(head -n1 "$copyright")"
holder=$(sed -n 's/^Copyright (c) //p' "$license")
[[ -n $holder ]] || fail "no copyright line in $license"
grep -qxF "Files: *" "$copyright" || fail "copyright has no Files: * paragraph"
grep -qxF "Copyright: $holder" "$copyright" || fail "copyright does not name '$holder'"
[[ $(grep -cxF "License: Expat" "$copyright") == 2 ]] || fail "copyright: no Expat licence paragraph"
# The stand-alone licence paragraph's text, one space in and "." for an empty line, is LICENSE
# after its heading.
awk '/^License: Expat$/ { ++seen; next } seen == 2 && /^ / { print; next } seen == 2 { exit }' \
    "$copyright" | sed 's/^ //; s/^\.$//' >"$tmp/license.shown"
sed '1,/^Copyright (c)/d' "$license" | sed '1{/^$/d}' >"$tmp/license.expected"
diff "$tmp/license.expected" "$tmp/license.shown" || fail "the licence text differs from $license"

# The changelog's latest entry is this version, dated the day the metainfo gives.
zcat "$tmp/root/usr/share/doc/hyperboloid/changelog.gz" >"$tmp/changelog"
[[ $(dpkg-parsechangelog -l "$tmp/changelog" -S Version) == "$version" ]] ||
    fail "changelog's latest version is $(dpkg-parsechangelog -l "$tmp/changelog" -S Version)"
entry_date=$(date -u -d "$(dpkg-parsechangelog -l "$tmp/changelog" -S Date)" +%F)
[[ $entry_date == "$release_date" ]] || fail "changelog entry dated $entry_date, not $release_date"

# Nothing may tie the installed program to the build folder.
if readelf -d "$program" | grep -qE 'RPATH|RUNPATH'; then fail "installed program keeps a run path"; fi
if ldd "$program" | grep -q 'not found'; then ldd "$program"; fail "unresolved libraries"; fi

# The installed program tells its version without a display.
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH "$program" --version) ||
    fail "the installed program's --version ended with status $?"
[[ $shown == "hyperboloid $version" ]] || fail "the installed program's --version printed '$shown'"
# ... and finds its catalogues beside it.
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH LANGUAGE=it \
    "$program" --help | head -n1)
[[ $shown == "Uso: hyperboloid [opzioni]" ]] || fail "the installed program's Italian help: '$shown'"

# The program starts: both its windows come up on an X server of its own.
StartXvfb || fail "Xvfb did not start"
StartProgram "the installed program" env -u LD_LIBRARY_PATH "$program"
echo "package: $(basename "$deb"), Depends: $(field Depends); the installed program runs"
