#!/usr/bin/env bash
# The manual page as installed: compressed, free of warnings for mandoc, groff and man, and true
# to the program: its footer names the version the program prints, and it describes every option
# and every key the program's --help lists.
# Usage: manual_page.sh BUILD PROGRAM
set -euo pipefail
build=$1
program=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$tmp/usr" >"$tmp/install.log" ||
    { cat "$tmp/install.log"; echo "FAIL: install"; exit 1; }
page=$tmp/usr/share/man/man1/hyperboloid.1.gz
[[ -f $page ]] || { echo "FAIL: no manual page in share/man/man1"; exit 1; }
gzip -t "$page" || fail "the manual page is not gzip-compressed"

lint=$(mandoc -T lint -W style "$page" 2>&1) || fail "mandoc -T lint exit code $?"
[[ -z $lint ]] || fail "mandoc -T lint: $lint"
warnings=$(zcat "$page" | groff -ww -z -man 2>&1) || fail "groff exit code $?"
[[ -z $warnings ]] || fail "groff -ww: $warnings"
LC_ALL=C MANWIDTH=80 man --warnings -l "$page" >"$tmp/page.txt" 2>"$tmp/man.err" ||
    fail "man -l exit code $?"
[[ ! -s $tmp/man.err ]] || fail "man -l: $(cat "$tmp/man.err")"

[[ $(head -n1 "$tmp/page.txt") == "HYPERBOLOID(1)"* ]] || fail "heading: $(head -n1 "$tmp/page.txt")"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
[[ $(tail -n1 "$tmp/page.txt") == "$version "* ]] ||
    fail "footer '$(tail -n1 "$tmp/page.txt")' does not name '$version'"

# Every option --help names appears in the manual's OPTIONS: the program's own as tags
# ("  -h, --help   Show ..."), Qt's, which --help names in a sentence, anywhere there.
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$tmp/page.txt" >"$tmp/options.txt"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help)
options=$(sed -n 's/^  \(-[^ ]*\( -[^ ]*\)*\)  .*/\1/p' <<<"$help")
[[ -n $options ]] || fail "--help lists no options"
while read -r option; do
    grep -qxF "       $option" "$tmp/options.txt" || fail "the manual does not describe $option"
done <<<"$options"
named=$(grep -oE -- '(^|[ (,])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[ (,]//' | sort -u)
[[ $(wc -l <<<"$named") -gt 4 ]] || fail "--help names no option beyond its own"
while read -r option; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$tmp/options.txt" ||
        fail "the manual's OPTIONS do not name $option"
done <<<"$named"

# Every key --help lists, from the program's one key list, is a tag of the manual's Keyboard
# section (".TP" and then ".B Ctrl+C" or '.BR Menu ", " Shift+F10'), and the section tags no
# key the list lacks.
keys=$(sed -n '/Keys:$/,/^$/p' <<<"$help" | sed -n 's/^  \([^ ].*[^ ]\)  .*/\1/p' |
    sed 's/ *$//; s/, /\n/g')
[[ $(wc -l <<<"$keys") -gt 10 ]] || fail "--help lists no keys: $keys"
tags=$(zcat "$page" | sed -n '/^\.SS Keyboard$/,/^\.S[HS]/p' | sed -n '/^\.TP$/{n;p}' |
    sed -E 's/^\.BR? //; s/"//g; s/\\-/-/g; s/ *(,| or ) */\n/g')
[[ -n $tags ]] || fail "the manual's Keyboard section has no tags"
while read -r key; do
    grep -qxF -- "$key" <<<"$tags" || fail "the manual's Keyboard section does not list $key"
done <<<"$keys"
while read -r tag; do
    grep -qxF -- "$tag" <<<"$keys" || fail "the manual lists $tag, which the program does not answer"
done <<<"$tags"

((failures == 0)) || exit 1
echo "manual page: clean for mandoc, groff and man; version $version; options: $(echo $named);"
echo "keys: $(echo $keys)"
