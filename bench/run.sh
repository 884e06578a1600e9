#!/usr/bin/env bash
# Runs the benchmarks, each on an Xvfb of its own, and ends with the figures of this build
# side by side with the previous build of the program and with gpick:
#   bench/run.sh [BUILD_DIR] [REFERENCE_BUILD_DIR]
# Without a reference folder, bench/reference.sh builds REFERENCE_REF (main by default).
# BENCH_SECONDS sets the length of each CPU stretch (10 s).
set -euo pipefail
build=${1:-build}
reference=${2:-}
here=$(dirname "$0")
[ -n "$reference" ] || reference=$("$here/reference.sh" "$build" "${REFERENCE_REF:-}")
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT

SUMMARY=$summary "$here/startup.sh" "$build" 7 "$reference"
SUMMARY=$summary "$here/startup_instructions.sh" "$build"
SUMMARY=$summary "$here/cpu.sh" "$build" "${BENCH_SECONDS:-10}" "$reference"
SUMMARY=$summary "$here/instructions.sh" "$build" 5 "$reference"
(
    exec 3< <(exec Xvfb -displayfd 1 -noreset -nolisten tcp -ac -screen 0 1024x768x24 2>/dev/null)
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null' EXIT
    read -r -u 3 display
    DISPLAY=":$display" "$build/bin/bench_sampler"
    DISPLAY=":$display" "$build/bin/bench_sample_size"
)
"$build/bin/bench_profile_conversion"

gpick_version=$(dpkg-query -W -f='${Version}' gpick 2>/dev/null | sed 's/-[^-]*$//' || true)
previous=$(git -C "$here/.." log -1 --format=%h "$(basename "$(dirname "$reference")")" 2>/dev/null ||
    echo "$reference")
echo
awk -v previous="$previous" -v gpick="gpick ${gpick_version:-(not installed)}" '
    { value[$1, $2] = $3 }
    function cell(v) { return v == "" ? "-" : v }
    function ratio(a, b) { return a == "" || b == "" || b + 0 == 0 ? "-" : sprintf("%.2f", a / b) }
    function added(a, b) { return a == "" || b == "" ? "-" : sprintf("%.1f", a - b) }
    function row(text, a, b, c, d, e) {
        printf "  %-40s %10s %10s %10s %13s %11s\n", text, a, b, c, d, e
    }
    # Beside the previous build and gpick, as ratios.
    function line(key, text) {
        t = value[key, "this"]; p = value[key, "previous"]; g = value[key, "gpick"]
        row(text, cell(t), cell(p), cell(g), ratio(t, p), ratio(t, g))
    }
    # Beside the bare Qt window: how far the floor is from gpick, and what the program adds.
    function beside_floor(key, text) {
        b = value[key, "bare"]; t = value[key, "this"]; g = value[key, "gpick"]
        row(text, cell(b), cell(t), cell(g), ratio(b, g), added(t, b))
    }
    END {
        print "this build beside the previous build (" previous ") and " gpick
        row("", "this", "previous", "gpick", "this/previous", "this/gpick")
        line("cpu-moving", "moving pointer: CPU % of a core")
        line("x-moving", "moving pointer: X server CPU %")
        line("instructions-moving", "moving pointer: k instructions/sample")
        line("cpu-pattern", "over a pattern: CPU % of a core")
        line("x-pattern", "over a pattern: X server CPU %")
        line("instructions-pattern", "over a pattern: k instructions/sample")
        line("cpu-still", "still pointer: CPU % of a core")
        split("zh en", languages, " ")
        for (i = 1; i <= 2; ++i) {
            l = languages[i]
            line("startup-warm-" l, "start to mapped window, warm (ms) " l)
            line("startup-cold-" l, "start to mapped window, cold (ms) " l)
            line("resident-" l, "resident after 3 s (MB) " l)
            line("anonymous-" l, "of it anonymous: heap, own data (MB) " l)
        }
        print ""
        print "the floor: a bare Qt window (two labels in the same language, nothing else) beside"
        print "this build and gpick"
        row("", "bare Qt", "this", "gpick", "bare Qt/gpick", "this adds")
        for (i = 1; i <= 2; ++i) {
            l = languages[i]
            beside_floor("startup-warm-" l, "start to mapped window, warm (ms) " l)
            beside_floor("startup-cold-" l, "start to mapped window, cold (ms) " l)
            beside_floor("startup-instructions-" l, "start to map request (M instructions) " l)
            beside_floor("resident-" l, "resident after 3 s (MB) " l)
            beside_floor("anonymous-" l, "of it anonymous: heap, own data (MB) " l)
        }
    }' "$summary"
