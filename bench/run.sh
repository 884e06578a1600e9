#!/usr/bin/env bash
# Runs the benchmarks on an Xvfb of their own: bench/run.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
"$here/startup.sh" "$build"
"$here/cpu.sh" "$build"
exec 3< <(Xvfb -displayfd 1 -noreset -nolisten tcp -ac -screen 0 1024x768x24 2>/dev/null)
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
read -r -u 3 display
DISPLAY=":$display" "$build/bin/bench_sampler"
DISPLAY=":$display" "$build/bin/bench_sample_size"
"$build/bin/bench_profile_conversion"
