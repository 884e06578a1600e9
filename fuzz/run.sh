#!/bin/sh
# Runs every fuzz target for a while: fuzz/run.sh <build dir> [seconds each]
# New inputs collect in <build dir>/fuzz/found/<target>; a crashing input is written to
# <build dir>/fuzz/artifacts and belongs in fuzz/corpus/<target> once mended.
set -eu
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
status=0
for fuzzer in "$build"/bin/fuzz_*; do
    name=$(basename "$fuzzer")
    found="$build/fuzz/found/$name"
    artifacts="$build/fuzz/artifacts"
    mkdir -p "$found" "$artifacts"
    log="$build/fuzz/$name.log"
    if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name-" "$found" "$here/corpus/$name" >"$log" 2>&1; then
        result=ok
    else
        result=FAILED
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$name: $result, ${runs:-?} inputs in ${seconds} s (log: $log)"
done
exit $status
