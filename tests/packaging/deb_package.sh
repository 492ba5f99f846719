#!/usr/bin/env bash
# The Debian package: built by CPack from the build folder, with its dependencies found by
# dpkg-shlibdeps; unpacked into a throwaway folder, the program in it starts and keeps running.
set -euo pipefail
build=$1
app_id=org.hyperboloid.Hyperboloid

tmp=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack"; }
debs=("$tmp"/out/*.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == hyperboloid ]] || fail "Package is '$(field Package)'"
[[ $(field Maintainer) == *@* ]] || fail "Maintainer is '$(field Maintainer)'"
[[ -n $(field Description) ]] || fail "no Description"
# Found by dpkg-shlibdeps, not written by hand.
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    [[ ", $(field Depends)" == *", $lib "* ]] || fail "Depends lacks $lib: $(field Depends)"
done

dpkg -x "$deb" "$tmp/root"
program=$tmp/root/usr/bin/hyperboloid
for file in usr/bin/hyperboloid "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
    [[ -f $tmp/root/$file ]] || fail "package lacks $file"
done
# Nothing may tie the installed program to the build folder.
if readelf -d "$program" | grep -qE 'RPATH|RUNPATH'; then fail "installed program keeps a run path"; fi
if ldd "$program" | grep -q 'not found'; then ldd "$program"; fail "unresolved libraries"; fi

# The program waits for the user: alive after a second means its windows came up without error.
env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$program" >"$tmp/run.log" 2>&1 &
pid=$!
sleep 1
kill -0 "$pid" 2>/dev/null || { wait "$pid" && status=0 || status=$?; cat "$tmp/run.log"; fail "the installed program ended early with status $status"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "package: $(basename "$deb"), Depends: $(field Depends); the installed program runs"
