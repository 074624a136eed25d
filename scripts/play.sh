#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game.
# Extra arguments go to the game (for example --headless --seconds 10).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target gatefall
exec build/release/app/gatefall "$@"
