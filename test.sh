#!/usr/bin/env bash
# Builds and runs the tests. usage: test.sh [--sanitize] [CTest options]
set -euo pipefail
. "$(dirname "$0")/scripts/prepare.sh"

preset=default
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi
build "$preset"
cd "$root"
exec ctest --preset "$preset" --parallel "${JOBS:-$(nproc)}" "$@"
