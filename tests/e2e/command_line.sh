#!/usr/bin/env bash
# The command line answers on the terminal without a display: help and version on standard
# output with exit code 0, a mistake on standard error with exit code 2. No display is reachable
# here, so a program that tried to open its windows would end with "no display" instead.
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run ARGS...: sets status, out and err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$program" "$@" \
        >"$tmp/out" 2>"$tmp/err"
    status=$?
    out=$(<"$tmp/out")
    err=$(<"$tmp/err")
}

# Version: exactly one line, the command's name and the version.
for args in "--version" "-v" "-reverse --version"; do
    run $args
    [[ $status == 0 ]] || fail "$args: exit code $status"
    [[ $out == "hyperboloid $version" ]] || fail "$args: printed '$out'"
    [[ -z $err ]] || fail "$args: wrote to standard error: $err"
done

# Help: usage line, the program's options described; Qt's pass-through options named after the table of
# the program's own, with the forms they are taken in, and not as lines of that table.
for args in "--help" "-h" "-help"; do
    run $args
    [[ $status == 0 ]] || fail "$args: exit code $status"
    [[ $(head -n1 <<<"$out") == "Usage: hyperboloid [options]" ]] ||
        fail "$args: first line is '$(head -n1 <<<"$out")'"
    grep -qE '^ +-h, --help +[A-Z]' <<<"$out" || fail "$args: --help is not described"
    grep -qE '^ +-v, --version +[A-Z]' <<<"$out" || fail "$args: --version is not described"
    grep -qE '^ +--lang <language> +[A-Z]' <<<"$out" || fail "$args: --lang is not described"
    grep -qE '^ +-(-)?platform' <<<"$out" && fail "$args: lists Qt's options as its own"
    grep -q -- '-platform NAME' <<<"$out" || fail "$args: does not name Qt's options"
    grep -q -- '--platform=NAME' <<<"$out" || fail "$args: does not say how Qt's options are written"
    [[ -z $err ]] || fail "$args: wrote to standard error: $err"
done

# Mistakes: two lines on standard error, the second pointing to --help; nothing on standard output.
# The first names the option as it was typed, in the style of the program's other messages.
while IFS='|' read -r args message; do
    run $args
    [[ $status == 2 ]] || fail "$args: exit code $status"
    [[ -z $out ]] || fail "$args: wrote to standard output: $out"
    expected="hyperboloid: $message"$'\n'"Try 'hyperboloid --help' for more information."
    [[ $err == "$expected" ]] || fail "$args: standard error was: $err"
done <<'CASES'
--frobnicate|unknown option '--frobnicate'
-x|unknown option '-x'
--version --frobnicate|unknown option '--frobnicate'
--frobnicate=1|unknown option '--frobnicate'
picture.png|unexpected argument 'picture.png'
-platform|missing value after '-platform'
--reverse=yes|unexpected value after '--reverse'
CASES

((failures == 0)) || exit 1
echo "command line: version, help and mistakes answered without a display"
