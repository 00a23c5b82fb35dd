#!/usr/bin/env bash
# Builds and runs the benchmarks of one name, or all. usage: bench.sh [name]
set -euo pipefail
. "$(dirname "$0")/scripts/prepare.sh"

known=$(find "$root/benchmarks" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
if [ $# -gt 0 ] && ! grep -qxF -- "$1" <<<"$known"; then
    echo "There are no benchmarks named \"$1\". The names are:" $known >&2
    exit 2
fi
names=${1:-$known}

build default $(printf 'bench-%s ' $names) >&2
status=0
for name in $names; do
    "$root/build/benchmarks/bench-$name" || status=1
done
exit $status
