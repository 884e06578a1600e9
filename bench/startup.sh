#!/usr/bin/env bash
# Start-up and resident size on an Xvfb of its own, this build beside a reference build of
# the program, a bare Qt window (what any Qt Widgets program pays) and gpick when it is
# installed, each in Chinese (the program's default) and in English:
#   bench/startup.sh [BUILD_DIR] [RUNS] [REFERENCE_BUILD_DIR]
# With SUMMARY=FILE, the figures are also added to FILE as "figure-language program value"
# lines (startup-warm-zh this 30.1).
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
unset WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES

measure() { # label program language locale
    local home="$work/$1" out="$work/$1-$3.out"
    mkdir -p "$home/gpick"
    # gpick asks its configuration folder for a script of the user's; an empty one is none.
    : >"$home/gpick/user_init.lua"
    echo "$1, $3:"
    LANG="$4" XDG_CONFIG_HOME="$home" HOME="$home" "$build/bin/startup_time" "$2" "$runs" \
        2>/dev/null | tee "$out" | sed 's/^/  /'
    [ -n "${SUMMARY:-}" ] || return 0
    awk -v p="$1" -v l="$3" '
        /warm runs/ { sub(/.*runs: /, ""); print "startup-warm-" l, p, $1 }
        /cold runs/ { sub(/.*runs: /, ""); print "startup-cold-" l, p, $1 }
        /^resident/ { print "resident-" l, p, $(NF - 1) }
        /^anonymous/ { print "anonymous-" l, p, $(NF - 1) }' "$out" >>"$SUMMARY"
}

# The bare window takes its labels' language from LANG as the program does.
for language in zh:zh_CN.UTF-8 en:en_US.UTF-8; do
    set -- "${language%%:*}" "${language#*:}"
    measure this "$build/bin/colvane" "$@"
    [ -z "$reference" ] || measure previous "$reference/bin/colvane" "$@"
    measure bare "$build/bin/bare_qt_window" "$@"
    if command -v gpick >/dev/null; then
        measure gpick "$(command -v gpick)" "$@"
    fi
done
