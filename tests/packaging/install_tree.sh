#!/usr/bin/env bash
# `cmake --install` into a throwaway prefix lays out what a desktop looks for: the program in bin/,
# a menu entry and metainfo that pass the freedesktop validators and agree with each other, and the
# icon in every size it claims. The metainfo passes even the pedantic AppStream checks but for the
# tags listed below, which the README's Install section lists too.
set -euo pipefail
build=$1
app_id=org.hyperboloid.Hyperboloid
sizes=(16 24 32 48 64 128 256)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }
share=$tmp/usr/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml

[[ -x $tmp/usr/bin/hyperboloid ]] || fail "no program in bin/"
[[ -f $desktop ]] || fail "no menu entry"
[[ -f $metainfo ]] || fail "no metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# The id is the menu entry's file name and the window class: reverse-DNS with the program's
# capitalised name, as desktop programs usually are; AppStream would have it lower-case.
allowed_appstream=(cid-contains-uppercase-letter)
appstreamcli validate --pedantic --no-net --no-color --format=yaml "$metainfo" >"$tmp/appstream.yaml" ||
    { cat "$tmp/appstream.yaml"; fail "appstreamcli validate --pedantic"; }
for tag in $(sed -n 's/^- tag: //p' "$tmp/appstream.yaml"); do
    [[ " ${allowed_appstream[*]} " == *" $tag "* ]] ||
        { cat "$tmp/appstream.yaml"; fail "appstreamcli validate --pedantic: $tag"; }
done

entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Exec) == hyperboloid ]] || fail "Exec is '$(entry Exec)'"
[[ $(entry Icon) == "$app_id" ]] || fail "Icon is '$(entry Icon)'"
[[ ";$(entry Categories)" == *";Education;"* ]] || fail "not in the Education menu"
[[ $(entry StartupWMClass) == "$app_id" ]] || fail "StartupWMClass is '$(entry StartupWMClass)'"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch the menu entry"
grep -q "<binary>hyperboloid</binary>" "$metainfo" || fail "metainfo does not name the program"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo names no MIT licence"

# The catalogues, where the installed program finds them; the menu entry and the metainfo carry
# their translations.
for language in cs de es fr hr hu it ja ko nl pl pt_BR ru sk tr uk zh_CN; do
    [[ -f $share/hyperboloid/translations/hyperboloid_$language.qm ]] ||
        fail "no catalogue for $language"
done
help=$(env -u DISPLAY LANGUAGE=de "$tmp/usr/bin/hyperboloid" --help | head -n1)
[[ $help == "Aufruf: hyperboloid [Optionen]" ]] || fail "the installed program's German help: $help"
[[ $(sed -n 's/^Name\[de\]=//p' "$desktop") == Rotationshyperboloid ]] || fail "no German Name"
comment="Veja um segmento de reta em rotação gerar um hiperboloide"
[[ $(sed -n 's/^Comment\[pt_BR\]=//p' "$desktop") == "$comment" ]] || fail "no Brazilian Comment"
[[ $(sed -n 's/^Keywords\[ru\]=//p' "$desktop") == "гиперболоид;поверхность;вращение;геометрия;3D;" ]] ||
    fail "no Russian Keywords"
grep -qF '<summary xml:lang="zh_CN">观看旋转的线段如何扫出双曲面</summary>' "$metainfo" ||
    fail "no Chinese summary in the metainfo"
grep -qF '<summary xml:lang="ja">回転する線分が双曲面を掃く様子を見る</summary>' "$metainfo" ||
    fail "no Japanese summary in the metainfo"
[[ $(sed -n 's/^Name\[cs\]=//p' "$desktop") == "Rotační hyperboloid" ]] || fail "no Czech Name"
[[ $(grep -c '<summary xml:lang=' "$metainfo") == 17 && $(grep -c '^Name\[' "$desktop") == 17 ]] ||
    fail "not every language in the menu entry and the metainfo"

icons=$share/icons/hicolor
svg=$icons/scalable/apps/$app_id.svg
[[ -f $svg ]] || fail "no scalable icon"
grep -q '^<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "scalable icon is not SVG"
grep -q 'stroke="#ff0000"' "$svg" || fail "scalable icon has no red lines"
for size in "${sizes[@]}"; do
    png=$icons/${size}x${size}/apps/$app_id.png
    [[ -f $png ]] || fail "no $size px icon"
    [[ $(identify -format '%m %w %h' "$png") == "PNG $size $size" ]] ||
        fail "$size px icon is $(identify -format '%m %w %h' "$png")"
    # The corner lies outside the rounded plate; the plate is white with red lines on it.
    corner=$(convert "$png" -format '%[fx:int(255*p{0,0}.a)]' info:)
    [[ $corner == 0 ]] || fail "$size px icon: corner alpha $corner"
    red=$(convert "$png" -fx 'a>0.99 && r>0.99 && g<0.01 && b<0.01' -format '%[fx:int(mean*w*h+0.5)]' info:)
    white=$(convert "$png" -fx 'a>0.99 && r>0.99 && g>0.99 && b>0.99' -format '%[fx:int(mean*w*h+0.5)]' info:)
    ((red >= size / 2)) || fail "$size px icon: only $red red pixels"
    ((white >= size * size / 8)) || fail "$size px icon: only $white white pixels"
done
echo "install tree: program, menu entry, metainfo and ${#sizes[@]} icon sizes plus SVG"
