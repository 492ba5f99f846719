#!/usr/bin/env bash
# The real program speaks the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) or the one
# --lang names, from its first answer on the terminal to its windows' titles; a language without
# a catalogue, or a catalogue gone missing, leaves it in English without a word.
# Usage: languages_e2e.sh PROGRAM
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
program=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run PROGRAM [VARIABLE=VALUE...] -- ARGUMENTS...: sets status, out and err; no display, and no
# language but the one given.
run() {
    local binary=$1 settings=()
    shift
    while (($# > 0)) && [[ $1 != -- ]]; do settings+=("$1"); shift; done
    (($# > 0)) && shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        -u LANG "${settings[@]}" timeout 30 "$binary" "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
    out=$(<"$tmp/out")
    err=$(<"$tmp/err")
}

# The first line the program prints, on either stream, for the language settings and arguments.
while IFS='|' read -r settings args expected; do
    # shellcheck disable=SC2086
    run "$program" $settings -- $args
    first=$(head -n1 <<<"$out$err")
    [[ $first == "$expected" ]] || fail "$settings $args: printed '$first', not '$expected'"
done <<'CASES'
LANGUAGE=de|--help|Aufruf: hyperboloid [Optionen]
LANG=pl_PL.UTF-8|--frobnicate|hyperboloid: nieznana opcja „--frobnicate”
LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8|-h|Utilisation : hyperboloid [options]
LANGUAGE=sv:es LANG=sv_SE.UTF-8|-x|hyperboloid: opción desconocida '-x'
LANGUAGE=zh_TW:zh_CN|picture.png|hyperboloid: 意外的参数“picture.png”
LANGUAGE=en:de|--help|Usage: hyperboloid [options]
LANGUAGE=nl_BE:de|--help|Gebruik: hyperboloid [opties]
LANG=ja_JP.UTF-8|--frobnicate|hyperboloid: 不明なオプション「--frobnicate」
LANGUAGE=sv|--help|Usage: hyperboloid [options]
LANG=C.UTF-8|--help|Usage: hyperboloid [options]
LANGUAGE=de|--lang en --help|Usage: hyperboloid [options]
LANGUAGE=de|--lang=ru -v|hyperboloid 1.0.0
CASES
run "$program" LANGUAGE=sv -- --help
[[ $status == 0 && -z $err ]] || fail "a language without a catalogue: status $status, '$err'"

# Without a display, Qt's reason stays Qt's; the program's hint is in the language.
run "$program" LANGUAGE=de --
[[ $status == 1 && $err == *"keine Anzeige erreichbar (DISPLAY ist nicht gesetzt)" ]] ||
    fail "no display in German: status $status, '$err'"

# A copy of the program beside a catalogue folder that lost its German catalogue: the desktop's
# German is English then, and --lang de a mistake naming the languages there are.
mkdir -p "$tmp/prefix/bin" "$tmp/prefix/share/hyperboloid/translations"
cp "$program" "$tmp/prefix/bin/"
catalogues=$(dirname "$program")/../share/hyperboloid/translations
cp "$catalogues/hyperboloid_fr.qm" "$tmp/prefix/share/hyperboloid/translations/"
moved=$tmp/prefix/bin/$(basename "$program")
run "$moved" LANGUAGE=de -- --help
[[ $status == 0 && -z $err && $(head -n1 <<<"$out") == "Usage: hyperboloid [options]" ]] ||
    fail "a missing catalogue: status $status, '$(head -n1 <<<"$out")', '$err'"
# The help keeps each entry whole with unbreakable blanks.
grep -q "^Languages: en (English), fr (français)\.$" <<<"$(sed 's/\xc2\xa0/ /g' <<<"$out")" ||
    fail "a missing catalogue: the help lists $(grep Languages <<<"$out")"
run "$moved" LANGUAGE=de -- --lang fr --help
[[ $(head -n1 <<<"$out") == "Utilisation : hyperboloid [options]" ]] ||
    fail "the catalogue left: '$(head -n1 <<<"$out")'"
run "$moved" -- --lang de
expected="hyperboloid: no translation into 'de'; the languages are: en (English), fr (français)"
[[ $status == 2 && $(head -n1 <<<"$err") == "$expected" ]] ||
    fail "--lang for a missing catalogue: status $status, '$err'"

# The windows' titles, as the window manager shows them.
StartXvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
env LANGUAGE=uk "$program" &
app=$!
for title in 'Гіперболоїд обертання' 'Панель керування'; do
    timeout 30 xdotool search --sync --limit 1 --name "^$title\$" >/dev/null ||
        fail "no window titled '$title'"
done
kill "$app"
wait "$app" 2>/dev/null
app=

((failures == 0)) || exit 1
echo "languages: the terminal and the windows in the language asked for, English without a catalogue"
