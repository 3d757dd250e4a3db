#!/usr/bin/env bash
# Installs what is missing, builds the game in build/ and starts it. Arguments go to the game, e.g.
#   scripts/play.sh --lang ru
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$kariera_root/scripts/deps.sh" play
kariera_configure "$kariera_root/build"
cmake --build "$kariera_root/build" -j "$kariera_jobs" --target kariera
exec "$kariera_root/build/kariera" "$@"
