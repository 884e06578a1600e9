#!/usr/bin/env bash
# The Wayland figures, in one table at the end:
#   bench/desktops.sh [BUILD_DIR] [SECONDS] [REFERENCE_BUILD_DIR]
# Live following on headless GNOME against the X11 sampler on Xvfb, side by side in one run
# inside tests/support/with-gnome.sh. Each side runs the program with its own home and the
# offline companion stand-in, and measures
#   still    CPU over SECONDS with the pointer at rest
#   moving   CPU over SECONDS with the pointer moved 60 times a second along the path
#            bench/sampler_driver.cpp takes on X11
#   latency  over 20 moves, from the driver's stamp of each (wayland/mutter-input.py on
#            GNOME, sampler_driver on X11) to the paint of the new coordinates, and between
#            them the program's screen watcher's report that the paint answered (on GNOME:
#            the screen share's frame with the move), all CLOCK_MONOTONIC, the program's
#            side logged by tests/support/ShownValueLog.h (bench/latency.awk)
# CPU is utime + stime from /proc/PID/stat, in % of one core, of a copy without the test
# probe (whose heartbeat would be most of the figure while still). The first start on GNOME
# answers the desktop's screen-share dialog by clicks (see tests/desktop/tst_desktop_gnome.cpp).
# Then the frozen-screen pick's start (bench/pick_start.py) on GNOME and in a headless sway
# (tests/support/with-sway.sh), beside the desktop's own screenshot and, on sway, the previous
# build's (bench/reference.sh builds main's program when no REFERENCE_BUILD_DIR is given).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)

print_table() { # SUMMARY PREVIOUS: the figures the runs left as "NAME VALUE..." lines
    local -A f
    local name value
    while read -r name value; do f[$name]=$value; done < "$1"
    both() { local v=${f[$1]:-- -}; echo "${v% *} / ${v#* }"; } # "median / max"
    nth() { local v=(${f[$1]:--}); echo "${v[$2]:--}"; }
    own() { # the program's share of a pick: its total less the desktop's share, medians
        local total=${f[$1.pick.total]%% *} floor=${f[$1.floor.$2]%% *}
        [[ $total =~ ^[0-9]+$ && $floor =~ ^[0-9]+$ ]] && echo $((total - floor)) || echo -
    }
    split() {
        local p out=
        for p in process qt setup picture read overlay; do out+="${out:+ / }$(nth "$1.pick.$p" 0)"; done
        echo "$out"
    }
    echo
    echo "Wayland figures: GNOME ${f[gnome.version]:-?} and sway ${f[sway.version]:-?}, headless;" \
        "X11 on Xvfb; CPU over ${seconds} s, ms as median / max of 20 moves or 7 picks"
    printf '  %-48s %-22s %-26s %-18s %s\n' "" "this build" "the desktop alone" "previous ($2)" gpick
    row() { printf '  %-48s %-22s %-26s %-18s %s\n' "$@"; }
    row "live following, still CPU %: GNOME" "$(nth gnome.cpu 0)" - - -
    row "                             X11 sampler" "$(nth x11.cpu 0)" - - -
    row "live following, moving CPU %: GNOME" "$(nth gnome.cpu 1)" - - -
    row "                              X11 sampler" "$(nth x11.cpu 1)" - - -
    row "pointer move to new value painted: GNOME" "$(nth gnome.latency 0) / $(nth gnome.latency 1)" \
        "to its frame: $(nth gnome.latency 2)" - -
    row "                                   X11" "$(nth x11.latency 0) / $(nth x11.latency 1)" \
        "to its event: $(nth x11.latency 2)" - -
    row "  the frame (event) to the paint: GNOME" "$(nth gnome.latency 3)" - - -
    row "                                  X11" "$(nth x11.latency 3)" - - -
    row "--pick to the overlay's first frame: GNOME" "$(both gnome.pick.total)" \
        "portal: $(both gnome.floor.portal)" - -
    row "                                     sway" "$(both sway.pick.total)" \
        "screen copy: $(both sway.floor.copy)" - -
    row "  to sway's mapping of the overlay" "$(both sway.pick.mapped)" \
        "portal: $(both sway.floor.portal)" "$(both sway.reference.mapped)" -
    row "  the program's own (total - the desktop alone)" "GNOME $(own gnome portal), sway $(own sway copy)" - - -
    row "  start / Qt / set-up / picture / read / overlay" "" - - -
    row "                                   GNOME" "$(split gnome)" - - -
    row "                                   sway" "$(split sway)" - - -
    row "portal hot key to the overlay" "GNOME ${f[gnome.hotkey-portal]:--}, sway ${f[sway.hotkey-portal]:--}" - - -
    echo "  \"-\" for the hot key: the desktop starts no GlobalShortcuts session; gpick has no"
    echo "  Wayland picking (its X11 figures are in make bench)."
}

if [ "${COLVANE_DESKTOP:-}" != gnome ]; then
    reference=${3:-}
    [ -n "$reference" ] || reference=$("$here/reference.sh" "$build" "${REFERENCE_REF:-}")
    # The previous build's pick copies the screen itself on sway, as this one does.
    cmake --build "$reference" -j"${JOBS:-8}" --target colvane-screencopy > /dev/null 2>&1 || true
    outer=$(mktemp -d)
    trap 'rm -rf "$outer"' EXIT
    SUMMARY=$outer/summary "$here/../tests/support/with-gnome.sh" "$here/desktops.sh" \
        "$build" "$seconds"
    mkdir "$outer/home"
    echo "sway.version $(sway --version | awk '{ print $3 }')" >> "$outer/summary"
    COLVANE_VPOINTER=$build/bin/vpointer COLVANE_SCREENCOPY=$build/bin/screencopy \
        "$here/../tests/support/with-sway.sh" env HOME="$outer/home" \
        "$here/pick_start.py" 7 "$build/bin/colvane" "$reference/bin/colvane" |
        sed 's/^/sway./' >> "$outer/summary"
    previous=$(git -C "$here/.." log -1 --format=%h "$(basename "$(dirname "$reference")")" \
        2> /dev/null || echo "$reference")
    print_table "$outer/summary" "$previous"
    exit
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
# latency SHOWN-LOG STAMPED-MOVE...: 20 moves, each to a new point, STAMPED-MOVE X Y printing
# when it moved; prints "median max arrival paint" in ms (bench/latency.awk).
latency() {
    local shown=$1
    shift
    local i x y moves=$shown.moves
    # A move before the program painted anything does not count.
    "$@" 190 140 > /dev/null
    wait_for 5 grep -qsF "shown [190, 140]" "$shown" || true
    sleep 0.2
    : > "$moves"
    for i in $(seq 20); do
        x=$((200 + i * 13)) y=$((150 + i * 7))
        echo "$("$@" "$x" "$y") [$x, $y]" >> "$moves"
        wait_for 2 grep -qsF "shown [$x, $y]" "$shown" || true
        sleep 0.2
    done
    awk -f "$here/latency.awk" "$moves" "$shown"
}
wayland_move() { printf 'move %d %d\n' "$1" "$2" >&5; }
# The move and mutter-input.py's stamp of it, taken as it sent the move to the compositor.
wayland_stamped_move() {
    local input=$COLVANE_DESKTOP_LOG/input.log lines
    lines=$(wc -l < "$input")
    wayland_move "$1" "$2"
    wait_for 2 bash -c "tail -n +$((lines + 1)) '$input' | grep -q '^ok [0-9]* move $1 $2\$'" || true
    tail -n +$((lines + 1)) "$input" | awk -v m="move $1 $2" '$0 ~ "^ok [0-9]+ " m "$" { print $2; exit }'
}
wayland_path() { # SECONDS: the sampler driver's path, 60 moves a second
    local i end=$(( $(now_ns) + $1 * 1000000000 ))
    for ((i = 0; $(now_ns) < end; i++)); do
        printf 'move %d %d\n' $((100 + i % 400)) $((100 + (i / 4) % 300)) >&5
        sleep 0.0166
    done
}
x11_move() { "$driver" to "$1" "$2" > /dev/null; }
x11_stamped_move() { "$driver" to "$1" "$2"; }

start_program() { # HOME-DIR [ENV...]: starts the program, prints its pid; PROBE=0 runs it
    local home=$1 #                   without the test probe, whose own timers cost CPU
    shift
    [ -e "$home/colvane" ] ||
        { cp "$build/bin/colvane-probed" "$home/colvane" &&
            cp "$build/bin/kvline-fixtures/offline/libKVline.so" \
                "$build/bin/libcolvane-pipewire.so" "$home/"; }
    local probing=(COLVANE_TEST_PROBE="$home/probe.json" COLVANE_TEST_SHOWN="$home/shown.log")
    [ "${PROBE:-1}" = 0 ] && probing=()
    rm -f "$home/shown.log"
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

summary() { echo "$*" >> "${SUMMARY:-/dev/null}"; }
summary gnome.version "$(gnome-shell --version 2> /dev/null | awk '{ print $NF }')"
row() { # SIDE HOME MOVE-FUNCTION; SIDE_quiet and SIDE_probed restart the program
    local side=$1 home=$2 move=$3 pid still moving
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
    summary "$side.cpu $still $moving"
    summary "$side.latency $(latency "$home/shown.log" "${move%_move}_stamped_move")"
}
row gnome "$gnome" wayland_move
DISPLAY=":$display" row x11 "$x11" x11_move

# The pick's start, with no copy of the program running that `--pick` would ask instead.
stop_program "$gpid"
stop_program "$xpid"
mkdir "$work/pick"
HOME=$work/pick "$here/pick_start.py" 7 "$build/bin/colvane" | sed 's/^/gnome./' >> "${SUMMARY:-/dev/null}"
