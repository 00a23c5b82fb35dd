#!/usr/bin/env bash
# Fuzzes the colour library's three readers side by side, under the sanitizers. Needs clang with libFuzzer.
# An input that finds something is left in build-fuzz/; keep it in tests/corvelle/fuzz/inputs/, which the
# tests replay. usage: fuzz.sh [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
targets=(Blob CurveText CurveFile)
fuzz=$root/tests/corvelle/fuzz
compile=(clang++ -std=c++20 -O1 -g1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -I"$root/corvelle/include" -I"$root/host/sdk")

mkdir -p "$root/build-fuzz"
cd "$root/build-fuzz"
rm -f ./*.o
printf '%s\0' "$root"/corvelle/src/*.cpp "$root"/host/sdk/orvane/numeric/*.cpp "$fuzz/Targets.cpp" |
    xargs -0 -P"${JOBS:-$(nproc)}" -I{} bash -c '"${@:2}" -c "$1" -o "${1//\//_}.o"' - {} "${compile[@]}"

runs=()
for target in "${targets[@]}"; do
    "${compile[@]}" -fsanitize=fuzzer -DFUZZ_TARGET="$target" "$fuzz/Entry.cpp" ./*.o -o "$target"
    mkdir -p "$target-corpus"
    # No input of this size can justify an allocation of more than a few megabytes.
    "./$target" -max_total_time="$seconds" -max_len=4096 -malloc_limit_mb=16 -timeout=30 -close_fd_mask=1 \
        -artifact_prefix="$target-" "$target-corpus" "$fuzz/inputs" "$root/resources/samples/colour" \
        2>"$target.log" &
    runs+=($!)
done

status=0
for i in "${!targets[@]}"; do
    wait "${runs[i]}" || status=1
    echo "${targets[i]}: $(tail -n 1 "${targets[i]}.log")"
done
exit $status
