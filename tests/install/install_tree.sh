#!/usr/bin/env bash
# cmake --install into a temporary prefix: the game and the tool are there with
# every picture and sound, nothing else is installed as a program, and both
# the installed and the build tree's game start and reach the waiting table
# from an unrelated working folder.
source "$(dirname "$0")/lib.sh"
build=$1
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

[ "$(ls "$prefix/bin")" = "$(printf 'vantoro-poker\nvantoro-tool')" ] ||
  fail "bin holds $(ls "$prefix/bin" | tr '\n' ' ')"
for f in "${asset_folders[@]}"; do
  [ -d "$prefix/share/vantoro-poker/$f" ] || fail "no $f folder installed"
  diff <(cd "$build/bin/$f" && find . | sort) <(cd "$prefix/share/vantoro-poker/$f" && find . | sort) >/dev/null ||
    fail "the installed $f folder differs from the build's"
done

mkdir "$work/elsewhere"
cd "$work/elsewhere"
export XDG_CONFIG_HOME=$work/config
for game in "$prefix/bin/vantoro-poker" "$build/bin/vantoro-poker"; do
  out=$(timeout 60 "$game" --self-test) || fail "$game --self-test exited with $?"
  [ "$out" = ready ] || fail "$game --self-test printed '$out'"
done
[ ! -e "$work/config" ] || fail "the self-test wrote settings"
"$prefix/bin/vantoro-tool" --help >/dev/null || fail "the installed vantoro-tool --help failed"
echo "install_tree: both copies ready"
