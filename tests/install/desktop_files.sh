#!/usr/bin/env bash
# The installed menu entry, metainfo and icons: the validators pass, the ids
# agree and every icon has its size.
source "$(dirname "$0")/lib.sh"
build=$1
prefix=$work/prefix
id=org.example.vantoro.Poker
cmake --install "$build" --prefix "$prefix" >/dev/null
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

for s in "${icon_sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png
  [ -f "$icon" ] || fail "no ${s}x${s} icon"
  [ "$(png_size "$icon")" = "${s}x${s}" ] || fail "the ${s}x${s} icon is $(png_size "$icon")"
done
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"
grep -qx "Exec=vantoro-poker" "$desktop" || fail "the menu entry starts something else"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo launches another menu entry"

if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
  echo "desktop_files: validators not installed (scripts/install-deps.sh installs them)"
  exit 77
fi
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# Also checks that the metainfo, menu entry and icons agree as installed.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
echo "desktop_files: validators pass"
