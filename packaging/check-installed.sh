#!/usr/bin/env bash
# Checks a copy of the game installed under PREFIX (`cmake --install --prefix PREFIX`, or the usr/
# of an unpacked package, laid out as Debian's games: games/ and share/games/): its files are in
# place, no font is shipped (the system's is used), the menu entry and the metainfo validate when
# desktop-file-validate and appstreamcli are there, and the installed program, started from
# another folder with no hint of where its assets are, draws a screenshot without an error.
set -euo pipefail
if [ $# -ne 1 ] || ! [ -d "$1" ]; then
  echo "usage: packaging/check-installed.sh PREFIX" >&2
  exit 2
fi
prefix=$(cd "$1" && pwd)
id=com.brontel.taixiu
failed=0
fail() {
  echo "check-installed: $*" >&2
  failed=1
}

bin=bin
data=share/taixiu
if [ -e "$prefix/games/taixiu" ]; then
  bin=games
  data=share/games/taixiu
fi
for file in $bin/taixiu $data/assets/text/cod_strings.json $data/assets/sprites/GUI/app_icon.svg \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man6/taixiu.6.gz \
    share/doc/taixiu/copyright share/doc/taixiu/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -e "$prefix/$data/assets/fonts" ] && fail "$data/assets/fonts is installed: the system's font is used"
for size in 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] ||
    fail "the ${size}x${size} icon is not installed"
done
[ -x "$prefix/$bin/taixiu" ] || fail "$bin/taixiu cannot be run"
[ $failed -eq 0 ] || exit 1

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry is not valid"
else
  echo "check-installed: desktop-file-validate is not installed; the desktop entry is not checked"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo is not valid"
else
  echo "check-installed: appstreamcli is not installed; the metainfo is not checked"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The manual page reads without a warning and names every option --help names.
if command -v man >/dev/null 2>&1; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/taixiu.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
fi
for option in $("$prefix/$bin/taixiu" --help | grep -oE -- "--[a-z-]+" | sort -u); do
  zcat "$prefix/share/man/man6/taixiu.6.gz" | sed 's/\\-/-/g' | grep -F -- "$option" >/dev/null ||
    fail "the manual page does not name $option"
done
status=0
env -u TAIXIU_ASSETS -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
  "$prefix/$bin/taixiu" --headless --window 320x200 --screenshot shot.png --at 1 \
  >"$work/out.txt" 2>&1 || status=$?
[ $status -eq 0 ] || fail "the installed game ended with code $status"
if grep -q "^error:" "$work/out.txt"; then
  fail "the installed game logged errors"
fi
# A PNG starts with its signature, then the header chunk with the width and the height.
header=$(od -An -tx1 -N24 shot.png 2>/dev/null | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "the installed game wrote no PNG screenshot"
[ "${header:32:16}" = "00000140000000c8" ] || fail "the screenshot is not 320x200"
if [ $failed -ne 0 ]; then
  cat "$work/out.txt" >&2
  exit 1
fi
echo "check-installed: the game installed under $prefix runs from $work"
