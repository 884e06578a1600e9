#!/usr/bin/env bash
# Live following on headless GNOME against the X11 sampler on Xvfb, side by side in one run:
#   bench/desktops.sh [BUILD_DIR] [SECONDS]
# It starts itself inside tests/support/with-gnome.sh. Each side runs the program with its
# own home and the offline companion stand-in, and measures
#   still    CPU over SECONDS with the pointer at rest
#   moving   CPU over SECONDS with the pointer moved 60 times a second along the path
#            bench/sampler_driver.cpp takes on X11
#   latency  from one pointer move to the probe file showing the new coordinates, over 20
#            moves; the probe writes every 50 ms, so each figure is up to 50 ms late.
# CPU is utime + stime from /proc/PID/stat, in % of one core, of a copy without the test
# probe (whose heartbeat would be most of the figure while still). The first start on GNOME
# answers the desktop's screen-share dialog by clicks (see tests/desktop/tst_desktop_gnome.cpp).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
if [ "${COLVANE_DESKTOP:-}" != gnome ]; then
    exec "$here/../tests/support/with-gnome.sh" "$here/desktops.sh" "$build" "$seconds"
fi
driver="$build/bin/sampler_driver"
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; sleep 0.5; rm -rf "$work"' EXIT
exec 5> "$COLVANE_TEST_POINTER"   # the desktop's input, held open for the whole run

ticks=$(getconf CLK_TCK)
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
now_ns() { date +%s%N; }
# measure PID ACTION...: runs ACTION and prints the program's CPU in % of one core.
measure() {
    local pid=$1
    shift
    local c0 t0 c1 t1
    c0=$(cpu_ticks "$pid") t0=$(now_ns)
    "$@"
    c1=$(cpu_ticks "$pid") t1=$(now_ns)
    awk -v c=$((c1 - c0)) -v hz="$ticks" -v ns=$((t1 - t0)) 'BEGIN { printf "%.1f", 100 * c / hz / (ns / 1e9) }'
}
probe_shows() { grep -qF "\"lab_xy\":\"[$2, $3]\"" "$1" 2>/dev/null; }
# latency PROBE MOVE-COMMAND...: 20 moves, each to a new point; prints "median max" in ms.
latency() {
    local probe=$1
    shift
    local i x y t0 t1 all=()
    for i in $(seq 20); do
        x=$((200 + i * 13)) y=$((150 + i * 7))
        t0=$(now_ns)
        "$@" "$x" "$y"
        until probe_shows "$probe" "$x" "$y"; do
            if [ $(( $(now_ns) - t0 )) -gt 2000000000 ]; then break; fi
            sleep 0.002
        done
        t1=$(now_ns)
        all+=($(( (t1 - t0) / 1000000 )))
        sleep 0.2
    done
    printf '%s\n' "${all[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "%d %d", v[int((NR + 1) / 2)], v[NR] }'
}
wayland_move() { printf 'move %d %d\n' "$1" "$2" >&5; }
wayland_path() { # SECONDS: the sampler driver's path, 60 moves a second
    local i end=$(( $(now_ns) + $1 * 1000000000 ))
    for ((i = 0; $(now_ns) < end; i++)); do
        printf 'move %d %d\n' $((100 + i % 400)) $((100 + (i / 4) % 300)) >&5
        sleep 0.0166
    done
}
x11_move() { "$driver" to "$1" "$2"; }

start_program() { # HOME-DIR [ENV...]: starts the program, prints its pid; PROBE=0 runs it
    local home=$1 #                   without the test probe, whose own timers cost CPU
    shift
    [ -e "$home/colvane" ] ||
        { cp "$build/bin/colvane-probed" "$home/colvane" &&
            cp "$build/bin/kvline-fixtures/offline/libKVline.so" \
                "$build/bin/libcolvane-pipewire.so" "$home/"; }
    local probing=(COLVANE_TEST_PROBE="$home/probe.json")
    [ "${PROBE:-1}" = 0 ] && probing=()
    env HOME="$home" XDG_CONFIG_HOME="$home/config" "${probing[@]}" "$@" \
        "$home/colvane" > /dev/null 2> "$home/stderr" &
    echo $!
}
stop_program() { # PID: ends the program the ordinary way and waits until it has gone
    kill "$1" 2> /dev/null
    wait_for 10 bash -c "! grep -qv '^[0-9]* (.*) Z' /proc/$1/stat 2> /dev/null"
}
wait_for() { # SECONDS COMMAND...
    local end=$(( $(date +%s) + $1 ))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# GNOME: live following through the screen share, the dialog answered once.
gnome=$work/gnome
mkdir -p "$gnome/config"
printf '[Options]\nLiveFollow=1\n' > "$gnome/config/Colvane.ini"
gpid=$(start_program "$gnome")
pids+=("$gpid")
wait_for 10 test -s "$gnome/probe.json" || { echo "the program did not start on GNOME" >&2; exit 1; }
live() { grep -q '"live":true' "$gnome/probe.json"; }
sleep 2
for _ in 1 2 3 4 5; do
    live && break
    # The monitor's row, then Share (coordinates from a screenshot of GNOME 43's dialog).
    for at in "640 402" "852 248"; do
        printf 'move %s\n' "$at" >&5
        sleep 0.3
        printf 'down 272\nup 272\n' >&5
        sleep 0.5
    done
    wait_for 3 live || true
done
live || { echo "live following did not start on GNOME:" >&2; cat "$gnome/stderr" >&2; exit 1; }

# X11: the sampler on an Xvfb of its own.
exec 3< <(exec Xvfb -displayfd 1 -noreset -nolisten tcp -ac -screen 0 1280x720x24 2>/dev/null)
pids+=($!)
read -r -u 3 display
x11=$work/x11
mkdir -p "$x11/config"
printf '[Form]\nLeft=700\nTop=400\n' > "$x11/config/Colvane.ini"
xpid=$(start_program "$x11" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
    WAYLAND_DISPLAY= XDG_SESSION_TYPE=x11)
pids+=("$xpid")
wait_for 10 test -s "$x11/probe.json" || { echo "the program did not start on Xvfb" >&2; exit 1; }
sleep 2

# CPU is measured on copies without the test probe; the share restarts silently with the
# token the first start stored.
gnome_quiet() {
    stop_program "$gpid"
    gpid=$(PROBE=0 start_program "$gnome")
    pids+=("$gpid")
    wait_for 10 bash -c 'pw-cli ls Node | grep -q "node.name = \"colvane\""' ||
        { echo "the quiet copy shares no screen" >&2; exit 1; }
    sleep 2
}
gnome_probed() {
    stop_program "$gpid"
    gpid=$(start_program "$gnome")
    pids+=("$gpid")
    wait_for 10 live || { echo "the share did not restore" >&2; exit 1; }
}
x11_quiet() {
    stop_program "$xpid"
    xpid=$(PROBE=0 start_program "$x11" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
        WAYLAND_DISPLAY= XDG_SESSION_TYPE=x11)
    pids+=("$xpid")
    sleep 2
}
x11_probed() {
    stop_program "$xpid"
    xpid=$(start_program "$x11" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
        WAYLAND_DISPLAY= XDG_SESSION_TYPE=x11)
    pids+=("$xpid")
    wait_for 10 test -s "$x11/probe.json"
    sleep 2
}

shell_version=$(gnome-shell --version 2>/dev/null | awk '{ print $NF }')
echo "live following: GNOME ${shell_version:-?} (headless, screen share) against X11 (Xvfb)," \
    "${seconds} s stretches"
printf '  %-26s %10s %10s %16s %16s\n' "" "still CPU%" "moving CPU%" "latency median" "latency max"
row() { # LABEL SIDE PROBE MOVE-FUNCTION; SIDE_quiet and SIDE_probed restart the program
    local label=$1 side=$2 probe=$3 move=$4 pid still moving lat
    "${side}_quiet"
    pid=$([ "$side" = gnome ] && echo "$gpid" || echo "$xpid")
    "$move" 60 60
    sleep 1
    still=$(measure "$pid" sleep "$seconds")
    if [ "$move" = wayland_move ]; then
        moving=$(measure "$pid" wayland_path "$seconds")
    else
        moving=$(measure "$pid" "$driver" move "$seconds")
    fi
    "${side}_probed"
    lat=$(latency "$probe" "$move")
    printf '  %-26s %10s %10s %13s ms %13s ms\n' "$label" "$still" "$moving" ${lat}
}
row "GNOME live following" gnome "$gnome/probe.json" wayland_move
DISPLAY=":$display" row "X11 sampler" x11 "$x11/probe.json" x11_move
