#!/usr/bin/env bash
# Runs the start, memory and idle probes REPEAT times (default 5) and prints each figure's median
# beside the floor's. Needs a release build (BUILD, default build/release) and xvfb-run for the
# window's figures. Start figures are given for a first run (an empty raster cache each time) and
# a later one (the cache the first runs left). The table frame figures come from table_frame.
# Usage: bench/measure.sh [REPEAT]
set -euo pipefail
repeat=${1:-5}
build=${BUILD:-build/release}
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
export XDG_CACHE_HOME="$lists/cache"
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
# first COMMAND...: the command as a first run, with an empty raster cache.
first() { rm -rf "$XDG_CACHE_HOME"; "$@"; }

probe="$build/bench/start_probe"
floor="$build/bench/floor"
printf '%-48s %10s %10s\n' "figure (ms, MiB or % of a core)" "game" "floor"
floorHeadless=$(median first_frame_ms "$floor" "$lists/splash.list")
floorWindow=$(median first_frame_ms window "$floor" "$lists/splash.list" --window)
printf '%-48s %10s %10s\n' "cold start to first frame, headless, 1st run" \
  "$(median first_frame_ms first "$probe" --first)" "$floorHeadless"
printf '%-48s %10s %10s\n' "cold start to first frame, headless, later" \
  "$(median first_frame_ms "$probe" --first)" "$floorHeadless"
printf '%-48s %10s %10s\n' "cold start to first frame, window, 1st run" \
  "$(median first_frame_ms first window "$probe" --window --first)" "$floorWindow"
printf '%-48s %10s %10s\n' "cold start to first frame, window, later" \
  "$(median first_frame_ms window "$probe" --window --first)" "$floorWindow"
printf '%-48s %10s %10s\n' "start to the lobby's first frame, window, 1st" \
  "$(median lobby_frame_ms first window "$probe" --window --lobby)" "-"
printf '%-48s %10s %10s\n' "start to the lobby's first frame, window, later" \
  "$(median lobby_frame_ms window "$probe" --window --lobby)" "-"
printf '%-48s %10s %10s\n' "peak memory, headless lobby, 240 frames (MiB)" \
  "$(median peak_rss_mib "$probe" --scene LobbyScene --frames 240)" \
  "$(median peak_rss_mib "$floor" "$lists/lobby.list" --frames 240)"
printf '%-48s %10s %10s\n' "peak memory, headless table, 240 frames (MiB)" \
  "$(median peak_rss_mib "$probe" --scene DiskShakeScene --frames 240)" \
  "$(median peak_rss_mib "$floor" "$lists/table.list" --frames 240)"
printf '%-48s %10s %10s\n' "window at rest in the lobby (% of a core)" \
  "$(median cpu_percent window "$probe" --window --scene LobbyScene --idle 10)" \
  "$(median cpu_percent window "$floor" "$lists/lobby.list" --window --seconds 10)"
printf '%-48s %10s %10s\n' "window at the table between games (% core)" \
  "$(median cpu_percent window "$probe" --window --scene DiskShakeScene --idle 30 --between-games)" "-"

# The busiest table frame against the floor, and the table between games as the window draws it,
# in the drawing thread's processor time, which holds still on a shared machine; each run once.
for _ in $(seq "$repeat"); do
  "$build/bench/table_frame" --benchmark_filter='TableAgainstFloor|TableBetweenGames' 2>/dev/null
done >"$lists/table_frame.txt"
counter() {
  grep -o "$1=[0-9.e+-]*" "$lists/table_frame.txt" | cut -d= -f2 | sort -g |
    awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "n/a") }'
}
printf '%-48s %10s %10s\n' "busiest table frame, median (ms)" "$(counter cpu_game_median_ms)" \
  "$(counter cpu_floor_median_ms)"
printf '%-48s %10s %10s\n' "busiest table frame, mean (ms)" "$(counter cpu_game_mean_ms)" \
  "$(counter cpu_floor_mean_ms)"
printf '%-48s %10s %10s\n' "busiest table frame, median / floor's" "$(counter cpu_median_x_floor)" "-"
printf '%-48s %10s %10s\n' "busiest table frame, mean / floor's" "$(counter cpu_mean_x_floor)" "-"
printf '%-48s %10s %10s\n' "busiest table frame, worst / median" "$(counter cpu_worst_x_median)" "-"
printf '%-48s %10s %10s\n' "table between games at 60 fps (% of a core)" \
  "$(counter cpu_percent_at_60fps)" "-"
