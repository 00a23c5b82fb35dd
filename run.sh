#!/usr/bin/env bash
# Builds the application and opens it. Arguments are passed on; try --help.
set -euo pipefail
. "$(dirname "$0")/scripts/prepare.sh"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${1:-}" != --help ]; then
    echo "There is no display to open the application on: DISPLAY is not set." >&2
    exit 1
fi
build default application
exec "$root/build/bin/orvane" "$@"
