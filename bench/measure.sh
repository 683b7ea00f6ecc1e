#!/usr/bin/env bash
# Runs the start, memory and idle probes REPEAT times (default 5) and prints each figure's median
# beside the floor's. Needs a release build (BUILD, default build/release) and xvfb-run for the
# window's figures. Usage: bench/measure.sh [REPEAT]
set -euo pipefail
repeat=${1:-5}
build=${BUILD:-build/release}
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
export SDL_AUDIODRIVER=dummy
"$build/bench/record_frames" "$lists" >/dev/null
window() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }

# median KEY COMMAND...: the median of the figure after KEY over the runs.
median() {
  local key=$1
  shift
  for _ in $(seq "$repeat"); do "$@" 2>/dev/null | awk -v k="$key" '$1 == k { print $2 }'; done |
    sort -g | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "n/a") }'
}

probe="$build/bench/start_probe"
floor="$build/bench/floor"
printf '%-44s %10s %10s\n' "figure" "game" "floor"
printf '%-44s %10s %10s\n' "cold start to first frame, headless (ms)" \
  "$(median first_frame_ms "$probe" --first)" "$(median first_frame_ms "$floor" "$lists/splash.list")"
printf '%-44s %10s %10s\n' "cold start to first frame, window (ms)" \
  "$(median first_frame_ms window "$probe" --window --first)" \
  "$(median first_frame_ms window "$floor" "$lists/splash.list" --window)"
printf '%-44s %10s %10s\n' "start to the lobby's first frame, window (ms)" \
  "$(median lobby_frame_ms window "$probe" --window --lobby)" "-"
printf '%-44s %10s %10s\n' "peak memory, headless lobby, 240 frames (MiB)" \
  "$(median peak_rss_mib "$probe" --scene LobbyScene --frames 240)" \
  "$(median peak_rss_mib "$floor" "$lists/lobby.list" --frames 240)"
printf '%-44s %10s %10s\n' "peak memory, headless table, 240 frames (MiB)" \
  "$(median peak_rss_mib "$probe" --scene DiskShakeScene --frames 240)" \
  "$(median peak_rss_mib "$floor" "$lists/table.list" --frames 240)"
printf '%-44s %10s %10s\n' "window at rest in the lobby (% of a core)" \
  "$(median cpu_percent window "$probe" --window --scene LobbyScene --idle 10)" \
  "$(median cpu_percent window "$floor" "$lists/lobby.list" --window --seconds 10)"
printf '%-44s %10s %10s\n' "window at the table between games (% core)" \
  "$(median cpu_percent window "$probe" --window --scene DiskShakeScene --idle 30 --between-games)" "-"
