#!/usr/bin/env bash
# Plays the table in a window (xvfb) with the human seat on autoplay for MINUTES (default 10) and
# prints the program's resident memory once a minute, to see that it levels off.
# Usage: bench/long_run.sh [MINUTES]   (BUILD: the build folder, default build/release)
set -euo pipefail
minutes=${1:-10}
build=${BUILD:-build/release}
work=$(mktemp -d)
game=""
# The game is ended, not xvfb-run, so that xvfb-run stops its X server itself.
trap 'kill $game 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$work/cache"
xvfb-run -a -s "-screen 0 1280x720x24" "$build/taixiu" --scene DiskShakeScene --autoplay \
  --seed 7 --data-dir "$work/data" >/dev/null 2>&1 &
pid=$!
sleep 5
game=$(pgrep -n -f -- "--data-dir $work/data")
for m in $(seq 0 "$minutes"); do
  printf 'minute %2d  rss_mib %s\n' "$m" "$(awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")"
  [ "$m" -lt "$minutes" ] && sleep 60
done
