#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game.
# Arguments are passed to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Configured once; the build itself configures again when a CMake file changes.
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/taixiu "$@"
