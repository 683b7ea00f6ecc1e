#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 30) on a copy of its
# committed corpus (fuzz/corpus/<name without "fuzz_">), so the committed seeds stay as they are.
# Exits non-zero when a target finds a crash; the input that caused it is kept under
# <build>/fuzz-crashes/. FUZZ_BUILD_DIR chooses another build folder than the preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is not installed; skipping the fuzz targets"
  exit 0
fi

build=${FUZZ_BUILD_DIR:-build/fuzz}
targets=()
for source in fuzz/fuzz_*.cpp; do
  [ -e "$source" ] && targets+=("$(basename "$source" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz.sh: no fuzz targets"
  exit 0
fi

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
crashes="$build/fuzz-crashes"
failed=()
for target in "${targets[@]}"; do
  corpus="$work/$target"
  mkdir -p "$corpus" "$work/$target-artifacts"
  seeds="fuzz/corpus/${target#fuzz_}"
  [ -d "$seeds" ] && cp -R "$seeds/." "$corpus/"
  echo "== $target: ${seconds}s on $(find "$corpus" -type f | wc -l) seeds"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$work/$target-artifacts/" "$corpus" \
      >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    mkdir -p "$crashes"
    cp -R "$work/$target-artifacts/." "$crashes/"
    failed+=("$target")
  else
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE)" \
      "$work/$target.log" || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz.sh: ${failed[*]} crashed; inputs kept in $crashes" >&2
  exit 1
fi
echo "fuzz.sh: no crash in ${targets[*]}"
