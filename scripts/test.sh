#!/usr/bin/env bash
# Installs what is missing, builds the sanitized debug build and runs every test.
# Under CI=true warnings are errors and the fuzz targets run for a short, bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# The debug build also links the phone's native library (docs/ANDROID.md), so that it keeps
# building.
cmake --preset debug -DTAIXIU_WERROR=$werror -DTAIXIU_SHARED_MAIN=ON >/dev/null
cmake --build --preset debug -j "$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset debug -j "$jobs" --timeout 600
# ctest gives every test a process of its own; the whole program in one process, in shuffled
# orders, shows that no test leans on what another one left behind.
if [ "${CI:-}" = "true" ]; then
  # The game's own log lines would bury the report: they are kept for a failure only.
  one=build/debug/one-process.log
  if ! build/debug/tests/taixiu_tests --gtest_shuffle --gtest_repeat=2 --gtest_brief=1 >"$one" 2>&1; then
    grep -m 100 -E "^\[  FAILED  \]|Failure|^Note: Randomizing" "$one" >&2 || true
    echo "test.sh: the tests fail when run in one process in shuffled order ($one)" >&2
    exit 1
  fi
  grep -E "^\[  PASSED  \]|^Note: Randomizing" "$one"
fi
if ! nm -D --defined-only build/debug/libmain.so | grep -w SDL_main >/dev/null; then
  echo "test.sh: libmain.so does not export SDL_main" >&2
  exit 1
fi
# The optimised build that scripts/play.sh starts, with its benchmarks: the optimiser sees
# warnings the debug build does not.
if [ "${CI:-}" = "true" ]; then
  cmake --preset release -DTAIXIU_WERROR=ON >/dev/null
  cmake --build --preset release -j "$jobs"
  packaging/check-package.sh
fi
# The browser build and its test in headless Chromium, where the libraries built for the web are
# already cached (scripts/web.sh --deps builds them once, in about 3 minutes).
if [ "${CI:-}" = "true" ]; then
  if scripts/web.sh --cached; then
    scripts/web.sh --test
  else
    echo "test.sh: the browser test is not run"
  fi
fi
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
