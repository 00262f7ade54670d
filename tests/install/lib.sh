# Shared by the install tests: a private work folder and a way to fail.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The asset folders the game reads, as the generators write them.
asset_folders=(Cards buttons PayTables Sounds art)
icon_sizes=(16 32 48 64 128 256)
# Width and height of a PNG, from its header.
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
  read -r a b c d e f g h <<<"$bytes"
  echo "$((a << 24 | b << 16 | c << 8 | d))x$((e << 24 | f << 16 | g << 8 | h))"
}
