#!/usr/bin/env bash
# Proves the README's two commands on a fresh Debian 12: makes a new Debian 12
# root in a temporary folder (debootstrap, from the Debian archive this machine
# uses), puts a clean clone of this project's committed HEAD in it, runs the
# test command there and the play command with --self-test, and prints what
# passed. Nothing installed on this machine can hide a missing dependency.
#   scripts/clean-machine.sh            (as root; takes a while: the whole suite)
#   KEEP=1 scripts/clean-machine.sh     keeps the root folder for a look inside
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "clean-machine: run as root (debootstrap and chroot need it)" >&2
  exit 2
fi
if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

# The mirror this machine's own packages come from.
mirror=$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -1)
if [ -z "$mirror" ]; then
  mirror=$(awk '$1 == "deb" && $0 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
fi
[ -n "$mirror" ] || { echo "clean-machine: no Debian mirror found in the apt sources" >&2; exit 2; }

work=$(mktemp -d /var/tmp/vantoro-clean.XXXXXX)
chroot_dir=$work/root
log=$work/log
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  if [ -z "${KEEP:-}" ]; then rm -rf "$work"; else echo "clean-machine: kept $work"; fi
}
trap cleanup EXIT

step() { echo "clean-machine: $*"; }
step "a fresh Debian 12 root in $chroot_dir"
debootstrap bookworm "$chroot_dir" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; echo "clean-machine: debootstrap FAILED"; exit 1; }
for m in proc sys dev dev/pts; do
  mkdir -p "$chroot_dir/$m"
  case $m in
    proc) mount -t proc proc "$chroot_dir/proc" ;;
    *) mount --bind "/$m" "$chroot_dir/$m" ;;
  esac
  mounted+=("$chroot_dir/$m")
done
mkdir -p "$chroot_dir/dev/shm"
mount -t tmpfs tmpfs "$chroot_dir/dev/shm" && mounted+=("$chroot_dir/dev/shm")
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"

step "a clean clone of $(git -C "$root" rev-parse --short HEAD)"
git clone -q --no-local "$root" "$chroot_dir/project"

run() { # run NAME COMMAND...: in the fresh root, as root, with a plain environment
  local name=$1
  shift
  step "$name: $*"
  local status=0
  chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    bash -c "cd /project && $*" >"$log.$name" 2>&1 || status=$?
  if ((status == 0)); then
    results+=("$name: passed")
  else
    # What each failed test said (ctest prints it after the failure line),
    # then how the command ended.
    grep -E -A25 '\*\*\*Failed|\(Failed\)|\*\*\*Exception|\*\*\*Timeout' "$log.$name" | head -200 || true
    tail -30 "$log.$name"
    results+=("$name: FAILED (exit $status)")
  fi
}
results=()
run test "bash scripts/test.sh"
run play "bash scripts/play.sh --self-test"

echo "clean-machine: test command, last lines:"
tail -5 "$log.test" | sed 's/^/  /'
echo "clean-machine: play command: $(tail -1 "$log.play")"
printf 'clean-machine: %s\n' "${results[@]}"
[[ "${results[*]}" != *FAILED* ]]
