#!/usr/bin/env bash
# The program's CPU use on an Xvfb of its own, from /proc/PID/stat over a stretch of
# SECONDS each, with the pointer still and with it moving every 16 ms:
#   bench/cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
home=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$home"' EXIT
exec 3< <(Xvfb -displayfd 1 -noreset -nolisten tcp -ac -screen 0 1024x768x24 2>/dev/null)
pids+=($!)
read -r -u 3 display
export DISPLAY=":$display" XDG_CONFIG_HOME="$home" HOME="$home"
unset WAYLAND_DISPLAY

# Offline stand-in: no notice page traffic in the figures.
cp "$build/bin/colvane" "$build/bin/kvline-fixtures/offline/libKVline.so" "$home/"
"$home/colvane" >/dev/null 2>&1 &
program=$!
pids+=("$program")
sleep 3

ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
per_cent() { # ticks-before ticks-after elapsed-ms
    awk -v t=$(($2 - $1)) -v hz="$(getconf CLK_TCK)" -v ms="$3" \
        'BEGIN { printf "%.1f %% of one core over %.1f s", 100 * t / hz / (ms / 1000), ms / 1000 }'
}

xdotool mousemove 100 100
before=$(ticks) start=$(now_ms)
sleep "$seconds"
echo "pointer still: $(per_cent "$before" "$(ticks)" $(($(now_ms) - start)))"

# One xdotool process for the whole stretch: a move per display frame, none spawned per move.
moves=()
for ((i = 0; i < seconds * 60; i++)); do
    moves+=(mousemove $((100 + i % 400)) $((100 + (i / 4) % 300)) sleep 0.016)
done
before=$(ticks) start=$(now_ms)
xdotool "${moves[@]}"
echo "pointer moving: $(per_cent "$before" "$(ticks)" $(($(now_ms) - start)))"
