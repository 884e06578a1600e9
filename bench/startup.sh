#!/usr/bin/env bash
# Start-up and resident size on an Xvfb of its own, this build beside a reference build of
# the program, a bare Qt window (what any Qt Widgets program pays) and gpick when it is
# installed:
#   bench/startup.sh [BUILD_DIR] [RUNS] [REFERENCE_BUILD_DIR]
# With SUMMARY=FILE, the figures are also added to FILE as "figure program value" lines.
set -euo pipefail
build=${1:-build}
runs=${2:-7}
reference=${3:-}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
exec 3< <(exec Xvfb -displayfd 1 -noreset -nolisten tcp -ac -screen 0 1024x768x24 2>/dev/null)
xvfb=$!
read -r -u 3 display
export DISPLAY=":$display"
unset WAYLAND_DISPLAY

measure() { # label program
    local home="$work/$1"
    mkdir -p "$home/gpick"
    # gpick asks its configuration folder for a script of the user's; an empty one is none.
    : >"$home/gpick/user_init.lua"
    echo "$1:"
    XDG_CONFIG_HOME="$home" HOME="$home" "$build/bin/startup_time" "$2" "$runs" 2>/dev/null |
        tee "$work/$1.out" | sed 's/^/  /'
    [ -n "${SUMMARY:-}" ] || return 0
    awk -v p="$1" '
        /warm runs/ { sub(/.*runs: /, ""); print "startup-warm", p, $1 }
        /cold runs/ { sub(/.*runs: /, ""); print "startup-cold", p, $1 }
        /^resident/ { print "resident", p, $(NF - 1) }
        /^anonymous/ { print "anonymous", p, $(NF - 1) }' "$work/$1.out" >>"$SUMMARY"
}

measure this "$build/bin/colvane"
[ -z "$reference" ] || measure previous "$reference/bin/colvane"
measure bare "$build/bin/bare_qt_window"
if command -v gpick >/dev/null; then
    measure gpick "$(command -v gpick)"
fi
