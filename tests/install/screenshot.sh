#!/usr/bin/env bash
# The README's screenshot program plays its deal and draw and writes a picture
# of the whole table; the same seed gives the same picture.
source "$(dirname "$0")/lib.sh"
shot=$1
"$shot" "$work/a.png" 3 >/dev/null || fail "the first picture"
"$shot" "$work/b.png" 3 >/dev/null || fail "the second picture"
[ "$(head -c 8 "$work/a.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "not a PNG"
size=$(png_size "$work/a.png")
[ "$size" != 0x0 ] || fail "an empty picture"
cmp -s "$work/a.png" "$work/b.png" || fail "two runs with one seed differ"
! "$shot" "$work/c.png" seven 2>/dev/null || fail "a bad seed was taken"
[ ! -e "$work/c.png" ] || fail "a bad seed left a picture"
# Holds given by position instead of perfect play's; a wrong list is refused.
out=$("$shot" "$work/d.png" 3 --hold 03) || fail "a picture with the holds given"
[[ $out == *"held H--H-" ]] || fail "the holds given were not held: $out"
out=$("$shot" "$work/e.png" 3 --hold "") || fail "a picture holding nothing"
[[ $out == *"held -----" ]] || fail "an empty hold list held something: $out"
for bad in 05 x 00; do
  ! "$shot" "$work/f.png" 3 --hold "$bad" 2>/dev/null || fail "the hold list \"$bad\" was taken"
done
! "$shot" "$work/f.png" 3 --hold 2>/dev/null || fail "--hold without a list was taken"
[ ! -e "$work/f.png" ] || fail "a bad hold list left a picture"
echo "screenshot: $size"
