#!/usr/bin/env bash
# What the program's resident size adds to the bare Qt window's, file by file: the pages of
# each library, font, catalogue and plugin (and the heap and anonymous memory) that the
# program has resident 3 s after start and the bare window has not, in both languages.
#   bench/resident.sh [BUILD_DIR] [MIN_KB]
# Mappings that differ by less than MIN_KB (60) are summed in one "smaller" line. A file's
# pages that another process also maps count here as well: the figure is what the process
# touches, as the resident size in startup.sh counts it.
set -euo pipefail
build=${1:-build}
min=${2:-60}
. "$(dirname "$0")/xvfb.sh"

# The resident kB of each mapped file (or [heap], [anon], ...) of a program after 3 s.
resident() { # language program
    local home="$work/$1-$(basename "$2")"
    mkdir -p "$home/config"
    printf '[Form]\nLeft=600\nTop=400\n' >"$home/config/Colvane.ini"
    LANGUAGE=$1 XDG_CONFIG_HOME="$home/config" HOME="$home" "$2" >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    sleep 3
    awk '/^[0-9a-f]+-[0-9a-f]+ / { f = $6 == "" ? "[anon]" : $6 }
         /^Rss:/ { kb[f] += $2 }
         END { for (f in kb) print f, kb[f] }' "/proc/$pid/smaps" | sort
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}

for language in en zh_CN; do
    resident "$language" "$build/bin/colvane" >"$work/this"
    resident "$language" "$build/bin/bare_qt_window" >"$work/bare"
    echo "LANGUAGE=$language: resident kB, this build beside the bare Qt window"
    join -a1 -a2 -e0 -o 0,1.2,2.2 "$work/this" "$work/bare" >"$work/both"
    awk -v min="$min" '$2 - $3 >= min || $2 - $3 <= -min {
        printf "  %7d %7d %+7d  %s\n", $2, $3, $2 - $3, $1 }' "$work/both" | sort -k3,3gr
    awk -v min="$min" '
        { added = $2 - $3; total += added; this += $2; bare += $3 }
        added < min && added > -min { small += added }
        END {
            printf "  %7s %7s %+7d  smaller differences\n", "", "", small
            printf "  %7d %7d %+7d  in all\n", this, bare, total
        }' "$work/both"
done
