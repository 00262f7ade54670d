#!/usr/bin/env bash
# cpack -G DEB: the package holds the programs, every asset folder with all its
# files, the menu entry, metainfo and icons, and depends on the libraries the
# programs link.
source "$(dirname "$0")/lib.sh"
build=$1
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "debian_package: dpkg-dev not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/vantoro-poker_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single vantoro-poker .deb"
deb=${debs[0]}
# Regular files only, as /usr/... (names may hold spaces: drop the five
# fields before the name, not take the last one).
dpkg-deb -c "$deb" | grep '^-' | sed -E 's/^([^ ]+ +){5}\.//' >"$work/files"

id=org.example.vantoro.Poker
for f in /usr/bin/vantoro-poker /usr/bin/vantoro-tool /usr/share/applications/$id.desktop \
         /usr/share/metainfo/$id.metainfo.xml; do
  grep -qx "$f" "$work/files" || fail "$f is not in the package"
done
for s in "${icon_sizes[@]}"; do
  grep -qx "/usr/share/icons/hicolor/${s}x${s}/apps/$id.png" "$work/files" || fail "no ${s}x${s} icon in the package"
done
for f in "${asset_folders[@]}"; do
  grep -q "^/usr/share/vantoro-poker/$f/" "$work/files" || fail "no $f folder in the package"
  diff <(cd "$build/bin" && find "$f" -type f | sort) \
       <(sed -n "s|^/usr/share/vantoro-poker/\($f/.*\)|\1|p" "$work/files" | sort) >/dev/null ||
    fail "the package's $f folder differs from the build's"
done
[ "$(grep -c '^/usr/bin/' "$work/files")" = 2 ] || fail "the package installs other programs: $(grep '^/usr/bin/' "$work/files")"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 libsdl2; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
# The fonts the window draws with: shlibdeps cannot know them.
while read -r font; do
  if [[ $font =~ ^[a-z0-9] ]]; then
    [[ $depends == *"$font"* ]] || fail "Depends lacks the font package $font: $depends"
  fi
done <"$(dirname "$0")/../../packaging/font-packages.txt"
echo "debian_package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, Depends: $depends"
