#!/usr/bin/env bash
# The packaged program carries Debian's hardening: a position-independent executable with full
# RELRO (the relocation segment read-only, every symbol bound at start), stack protector and
# glibc's fortified calls.
# Usage: deb_hardening.sh OUT
set -euo pipefail
deb=$(echo "$1"/*.deb)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dpkg -x "$deb" "$tmp"
program=$tmp/usr/bin/hyperboloid
headers=$(readelf -hlW "$program")
dynamic=$(readelf -dW "$program")
symbols=$(readelf --dyn-syms -W "$program")

grep -q 'Type: *DYN' <<<"$headers" || fail "not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$headers" || fail "no RELRO segment"
grep -qE '\(FLAGS\) +.*BIND_NOW|\(FLAGS_1\) +Flags:.* NOW' <<<"$dynamic" ||
    fail "symbols are bound lazily (no BIND_NOW)"
grep -q ' __stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -qE ' __[a-z_]+_chk(@|$| )' <<<"$symbols" || fail "no fortified libc calls"

((failures == 0)) || exit 1
echo "hardening: PIE, full RELRO, stack protector, fortified calls"
