#!/usr/bin/env bash
# Instructions from process start to the first window's map request, counted by callgrind
# (the loader, the libraries' constructors, Qt's and the program's start-up): a figure the
# machine's load does not change, beside startup.sh's milliseconds that it does. This build
# and the bare Qt window, in Chinese and in English, with the functions that cost most:
#   bench/startup_instructions.sh [BUILD_DIR] [TOP_FUNCTIONS]
# With SUMMARY=FILE the figures are also added to FILE as "figure program value" lines.
set -euo pipefail
build=${1:-build}
top=${2:-0}
. "$(dirname "$0")/xvfb.sh"
unset LANGUAGE LC_ALL LC_MESSAGES

measure() { # label program language locale
    local home="$work/$1-$3" out="$work/$1-$3.cg"
    mkdir -p "$home/config"
    printf '[Form]\nLeft=600\nTop=400\n' >"$home/config/Colvane.ini"
    LANG="$4" XDG_CONFIG_HOME="$home/config" HOME="$home" valgrind --tool=callgrind \
        --dump-before=xcb_map_window --callgrind-out-file="$out" "$2" >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    for _ in $(seq 300); do
        [ -s "$out.1" ] && break
        sleep 0.1
    done
    sleep 0.5
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    [ -s "$out.1" ] || { echo "$1, $3: no window mapped"; return 0; }
    local total
    total=$(awk '/^summary:/ { print $2 }' "$out.1")
    echo "$1, $3: $((total / 1000)) k instructions to the first map request"
    [ -z "${SUMMARY:-}" ] || echo "startup-instructions-$3 $1 $((total / 1000000))" >>"$SUMMARY"
    [ "$top" -eq 0 ] || callgrind_annotate --inclusive=no "$out.1" 2>/dev/null |
        awk -v top="$top" '/^-+$/ { rule++; next } rule >= 3 && NF && shown++ < top {
            print "    " $0 }'
}

for language in zh:zh_CN.UTF-8 en:en_US.UTF-8; do
    set -- "${language%%:*}" "${language#*:}"
    measure this "$build/bin/colvane" "$@"
    measure bare "$build/bin/bare_qt_window" "$@"
done
