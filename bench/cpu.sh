#!/usr/bin/env bash
# The live sampler's cost on an Xvfb of its own, this build side by side with a reference
# measured in the same run:
#   bench/cpu.sh [BUILD_DIR] [SECONDS] [REFERENCE_BUILD_DIR]
# Without a reference build the reference is this program under COLVANE_SAMPLER=poll, the
# per-frame tick of earlier versions. gpick, when installed, runs the still and moving
# stretches beside them, its window where the program's is. With SUMMARY=FILE the figures
# are also added to FILE as "figure program value" lines. Each build runs three stretches
# of SECONDS:
#   still   the pointer still over a static screen
#   colour  the pointer still, the colour under it changing ten times a second; the driver
#           watches the magnifier on screen and times how long each change takes to show
#   moving  the pointer moved through the XTEST device once per display frame, MOVING_ROUNDS
#           stretches (3), the median shown
#   moving over a pattern
#           the same over a root window of fine stripes, where the magnifier and the value
#           change with every sample as they do over a photograph or a page
# CPU is from /proc/PID/task/*/schedstat (all threads), wakeups are voluntary context
# switches, and the X server's CPU is set against the same stretch with no program running.
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
reference=${3:-}
moving_rounds=${MOVING_ROUNDS:-3}
driver="$build/bin/sampler_driver"
. "$(dirname "$0")/xvfb.sh"
xsetroot -solid '#405060'

# The window sits where the settings put it; its magnifier's middle shows the pointer's pixel.
left=600 top=400
shown_x=$((left + 109 + 64)) shown_y=$((top + 24 + 23 + 64))
still_at=(100 100)

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { printf "%.0f\n", s }'; }
now_ns() { date +%s%N; }
per_cent() { awk -v ns="$1" -v t="$2" 'BEGIN { printf "%.3f", 100 * ns / t }'; }
per_second() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%.1f", n / (t / 1e9) }'; }

# Reads since the last call, "sent used", from the program's answer to SIGUSR1; "- -" for a
# build that does not count them (and would die of the signal).
reads() { # pid stderr-file
    local before caught
    if [ "$2" = none ]; then
        echo "- -"
        return
    fi
    caught=$(awk '/^SigCgt/ { print $2 }' "/proc/$1/status")
    if (((0x$caught >> 9 & 1) == 0)); then
        echo "- -"
        return
    fi
    before=$(grep -c 'screen reads' "$2" || true)
    kill -USR1 "$1"
    for _ in $(seq 50); do
        [ "$(grep -c 'screen reads' "$2" || true)" -gt "$before" ] && break
        sleep 0.02
    done
    grep 'screen reads' "$2" | tail -1 | awk '{ print $5, $7 }'
}

# measure PID ACTION...: runs ACTION and prints "program% wakeups/s X% sent used elapsed-ns".
measure() {
    local pid=$1 stderr=$2
    shift 2
    local counts="- -"
    [ "$pid" != none ] && counts_reset=$(reads "$pid" "$stderr")
    local p0=0 w0=0 x0 t0 p1=0 w1=0 x1 t1
    [ "$pid" != none ] && p0=$(cpu_ns "$pid") w0=$(wakeups "$pid")
    x0=$(cpu_ns "$xvfb") t0=$(now_ns)
    "$@" >"$work/action.out"
    t1=$(now_ns) x1=$(cpu_ns "$xvfb")
    [ "$pid" != none ] && p1=$(cpu_ns "$pid") w1=$(wakeups "$pid") counts=$(reads "$pid" "$stderr")
    echo "$(per_cent $((p1 - p0)) $((t1 - t0))) $(per_second $((w1 - w0)) $((t1 - t0))) $(per_cent $((x1 - x0)) $((t1 - t0))) $counts"
}

row() { # label program% wakeups/s X% sent used [note]
    local ratio="-"
    [ "$5" != - ] && [ "$6" != - ] && [ "$6" != 0 ] && ratio=$(awk -v s="$5" -v u="$6" 'BEGIN { printf "%.2f", s / u }')
    printf '  %-28s %9s %10s %8s %8s %8s %12s  %s\n' "$1" "$2" "$3" "$4" "$5" "$6" "$ratio" "${7:-}"
}

header() {
    printf '  %-28s %9s %10s %8s %8s %8s %12s\n' "" "CPU %" "wakeups/s" "X CPU %" "reads" "samples" "reads/sample"
}

plain_root() { xsetroot -solid '#405060'; }
pattern_root() { xsetroot -mod 3 5 -fg '#ff8040' -bg '#2050a0'; }

# moving_median PID STDERR: the median of MOVING_ROUNDS moving stretches, as measure prints it.
moving_median() {
    local round lines=()
    for round in $(seq "$moving_rounds"); do
        lines+=("$(measure "$1" "$2" "$driver" move "$seconds")")
    done
    printf '%s\n' "${lines[@]}" | sort -g | sed -n "$(((moving_rounds + 1) / 2))p"
}

echo "sampler cost over ${seconds} s stretches (CPU in % of one core)"
header
xdotool mousemove "${still_at[@]}"
sleep 1
read -r p w x s u <<<"$(measure none none sleep "$seconds")"
row "no program: still" - - "$x" - -
read -r p w x s u <<<"$(measure none none "$driver" move "$seconds")"
row "no program: moving" - - "$x" - -
plain_root
read -r p w x s u <<<"$(pattern_root && measure none none "$driver" move "$seconds")"
row "no program: over the pattern" - - "$x" - -
plain_root

run_build() { # label binary-dir [env assignments...]
    local label=$1 bin=$2
    shift 2
    local home="$work/$label"
    mkdir -p "$home/config"
    printf '[Form]\nLeft=%d\nTop=%d\n' "$left" "$top" >"$home/config/Colvane.ini"
    # Offline stand-in: no notice page traffic in the figures.
    # The probed build reads the benchmark's variables; an older build's program did itself.
    local program=$bin/colvane-probed
    [ -x "$program" ] || program=$bin/colvane
    cp "$program" "$home/colvane"
    cp "$bin/kvline-fixtures/offline/libKVline.so" "$home/"
    env XDG_CONFIG_HOME="$home/config" HOME="$home" COLVANE_READ_COUNTS=1 "$@" \
        "$home/colvane" >/dev/null 2>"$home/stderr" &
    program=$!
    pids+=("$program")
    sleep 3
    xdotool mousemove "${still_at[@]}"
    sleep 1
    local p w x s u
    read -r p w x s u <<<"$(measure "$program" "$home/stderr" sleep "$seconds")"
    row "$label: still" "$p" "$w" "$x" "$s" "$u"
    summarise "${summary_as:-$label}" still "$p" "$x"
    read -r p w x s u <<<"$(measure "$program" "$home/stderr" "$driver" flip "$seconds" \
        "${still_at[@]}" "$shown_x" "$shown_y")"
    row "$label: colour 10/s" "$p" "$w" "$x" "$s" "$u" "$(cat "$work/action.out")"
    # This machine's figures for the same stretch swing by half from one to the next (where
    # the scheduler puts the program beside the X server): the median of a few.
    read -r p w x s u <<<"$(moving_median "$program" "$home/stderr")"
    row "$label: moving (median of $moving_rounds)" "$p" "$w" "$x" "$s" "$u"
    summarise "${summary_as:-$label}" moving "$p" "$x"
    pattern_root
    read -r p w x s u <<<"$(moving_median "$program" "$home/stderr")"
    plain_root
    row "$label: over the pattern" "$p" "$w" "$x" "$s" "$u"
    summarise "${summary_as:-$label}" pattern "$p" "$x"
    kill "$program"
    wait "$program" 2>/dev/null || true
}

summarise() { # program still|moving|pattern program% X%
    [ -n "${SUMMARY:-}" ] || return 0
    if [ "$2" = still ]; then
        echo "cpu-still $1 $3" >>"$SUMMARY"
    else
        echo "cpu-$2 $1 $3" >>"$SUMMARY"
        echo "x-$2 $1 $4" >>"$SUMMARY"
    fi
}

# gpick follows the pointer all the time from start-up; its window is put where the
# program's is, clear of the pointer's path.
run_gpick() {
    local home="$work/gpick" p w x s u
    mkdir -p "$home/config/gpick"
    : >"$home/config/gpick/user_init.lua"
    env XDG_CONFIG_HOME="$home/config" HOME="$home" gpick >/dev/null 2>&1 &
    local program=$!
    pids+=("$program")
    sleep 3
    # gpick may place its window itself once shown: moved until it stays.
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$program" --name . | head -1)
    for _ in $(seq 10); do
        xdotool windowmove "$window" "$left" "$top"
        sleep 0.3
        xdotool getwindowgeometry "$window" | grep -q "Position: $left,$top " && break
    done
    # gpick follows the pointer only while its window has the keyboard focus; without a
    # window manager the focus would follow the pointer away from it.
    xdotool windowfocus "$window"
    xdotool mousemove "${still_at[@]}"
    sleep 1
    read -r p w x s u <<<"$(measure "$program" none sleep "$seconds")"
    row "gpick: still" "$p" "$w" "$x" - -
    local still_p=$p still_x=$x still_wakeups=$w
    read -r p w x s u <<<"$(measure "$program" none "$driver" move "$seconds")"
    row "gpick: moving" "$p" "$w" "$x" - -
    local moving_p=$p moving_x=$x moving_wakeups=$w
    pattern_root
    read -r p w x s u <<<"$(measure "$program" none "$driver" move "$seconds")"
    plain_root
    row "gpick: over the pattern" "$p" "$w" "$x" - -
    # Should gpick lose the focus after all, it sleeps throughout, not following the
    # pointer at all. Such figures would compare with nothing.
    if [ "$still_wakeups" = 0.0 ] && [ "$moving_wakeups" = 0.0 ]; then
        echo "  gpick did not follow the pointer (no wakeups): its CPU figures are left out"
    else
        summarise gpick still "$still_p" "$still_x"
        summarise gpick moving "$moving_p" "$moving_x"
        summarise gpick pattern "$p" "$x"
    fi
    kill "$program"
    wait "$program" 2>/dev/null || true
}

if [ -n "$reference" ]; then
    summary_as=previous run_build reference "$reference/bin"
else
    run_build "poll (reference)" "$build/bin" COLVANE_SAMPLER=poll
fi
summary_as=this run_build "this build" "$build/bin"
if command -v gpick >/dev/null; then
    run_gpick
fi
