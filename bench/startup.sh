#!/usr/bin/env bash
# Measures the program's start-up on an Xvfb of its own: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-7}
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
exec 3< <(Xvfb -displayfd 1 -noreset -nolisten tcp -ac -screen 0 1024x768x24 2>/dev/null)
xvfb=$!
read -r -u 3 display
export DISPLAY=":$display" XDG_CONFIG_HOME="$home" HOME="$home"
unset WAYLAND_DISPLAY
"$build/bin/startup_time" "$build/bin/colvane" "$runs"
