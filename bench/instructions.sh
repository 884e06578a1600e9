#!/usr/bin/env bash
# Instructions a sample costs while the pointer moves, over a plain colour (the coordinates
# change) and over a pattern (the magnifier and the value too), counted by callgrind: figures
# the machine's load does not change, beside the CPU shares of cpu.sh that it does.
#   bench/instructions.sh [BUILD_DIR] [SECONDS] [REFERENCE_BUILD_DIR]
# Each build runs under callgrind on an Xvfb of its own; the counters are zeroed once the
# window is up and read after SECONDS of moves, and divided by the samples taken. With
# SUMMARY=FILE the figures are also added to FILE as "figure program value" lines.
set -euo pipefail
build=${1:-build}
seconds=${2:-5}
reference=${3:-}
driver="$build/bin/sampler_driver"
. "$(dirname "$0")/xvfb.sh"

# The total, and the calls of the sampler's tick, from a callgrind output file.
count() {
    awk '
        /^summary:/ { total = $2 }
        /^c?fn=\(/ {
            id = $0; sub(/^c?fn=/, "", id); sub(/\).*/, ")", id)
            name = $0; sub(/^c?fn=\([0-9]+\) ?/, "", name)
            if (name != "") names[id] = name
            callee = /^cfn=/ ? names[id] : ""
        }
        /^calls=/ {
            if (callee ~ /Sampler::TimeGetcolorTimer\(\)/) { split($0, c, /[= ]/); n += c[2] }
            callee = ""
        }
        END { printf "%d %d\n", total, n }' "$1"
}

measure() { # label program stretch
    local home="$work/$1" out="$work/$1-$3.cg"
    mkdir -p "$home/config"
    printf '[Form]\nLeft=600\nTop=400\n' >"$home/config/Colvane.ini"
    XDG_CONFIG_HOME="$home/config" HOME="$home" valgrind --tool=callgrind \
        --callgrind-out-file="$out" "$2" >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    # Under callgrind the start takes seconds: the window up and still before the count.
    for _ in $(seq 100); do
        xwininfo -root -children 2>/dev/null | grep -q 'Kevra' && break
        sleep 0.2
    done
    sleep 3
    callgrind_control -z "$pid" >/dev/null 2>&1
    "$driver" move "$seconds" >/dev/null 2>&1
    callgrind_control -d "$pid" >/dev/null 2>&1
    sleep 1
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    local file total samples
    file=$(ls "$out".* 2>/dev/null | head -1)
    [ -n "$file" ] || { echo "$1: no callgrind output"; return 0; }
    read -r total samples < <(count "$file")
    if [ "$samples" -eq 0 ]; then
        echo "$1: no samples counted"
        return 0
    fi
    local per=$((total / samples))
    echo "$1: $samples samples, $per instructions a sample ($3)"
    [ -z "${SUMMARY:-}" ] || echo "instructions-$3 $1 $((per / 1000))" >>"$SUMMARY"
}

for stretch in moving pattern; do
    if [ "$stretch" = moving ]; then
        xsetroot -solid '#405060'
    else
        xsetroot -mod 3 5 -fg '#ff8040' -bg '#2050a0'
    fi
    measure this "$build/bin/colvane" "$stretch"
    [ -z "$reference" ] || measure previous "$reference/bin/colvane" "$stretch"
done
