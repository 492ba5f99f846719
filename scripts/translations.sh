#!/usr/bin/env bash
# Keeps the catalogues in translations/ in step with the program's texts: lupdate (Debian's
# qt6-l10n-tools) reads every text marked for translation in the desktop program, the panel
# table, the catalogue tool, the page's own texts and its scripts, adds the new ones to each catalogue as
# unfinished, and drops those no longer used.
#
#   bash scripts/translations.sh           refreshes every catalogue
#   bash scripts/translations.sh LANGUAGE  also starts one for LANGUAGE ("sv", "pt_PT")
#   bash scripts/translations.sh --check   changes nothing; fails where a refresh would change a
#                                          catalogue (a text added or changed in the sources)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=/usr/lib/qt6/bin/lupdate
[[ -x $lupdate ]] || bash "$root/scripts/install-deps.sh" qt6-l10n-tools
catalogues=$root/translations

sources=()
for folder in desktop scene translations; do
    [[ -d $root/$folder ]] && sources+=("$root/$folder")
done
sources+=("$root"/web/*.js "$root"/web/pagetexts.h)

refresh() { # [lupdate's options] -ts CATALOGUE...: refreshes them in place
    "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,js "${sources[@]}" "$@"
}

case ${1:-} in
--check)
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    cp "$catalogues"/hyperboloid_*.ts "$copy"/
    refresh -ts "$copy"/hyperboloid_*.ts
    if ! diff -u --from-file="$copy" "$catalogues"/hyperboloid_*.ts; then
        echo "The catalogues differ from the sources' texts: run bash scripts/translations.sh" \
             "and translate what it marks unfinished." >&2
        exit 1
    fi
    echo "The catalogues hold exactly the texts of the sources."
    ;;
"")
    refresh -ts "$catalogues"/hyperboloid_*.ts
    ;;
*)
    [[ $1 =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language: $1 (de, pt_BR)" >&2; exit 2; }
    [[ -e $catalogues/hyperboloid_$1.ts ]] || refresh -target-language "$1" -ts "$catalogues/hyperboloid_$1.ts"
    refresh -ts "$catalogues"/hyperboloid_*.ts
    ;;
esac
