#!/usr/bin/env bash
# Long run of the live sampler with the pointer moving:
#   tests/soak/soak.sh PLAIN_BUILD ASAN_BUILD SECONDS
# The plain build's resident size is read at the start and at the end (it must stay flat);
# the sanitizer build runs as long under AddressSanitizer and LeakSanitizer and must end
# cleanly, without a leak.
set -euo pipefail
plain=$1
asan=$2
seconds=${3:-1800}
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; rm -rf "$home"; }
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -noreset -nolisten tcp -ac -screen 0 1024x768x24 2>/dev/null)
pids+=($!)
read -r -u 3 display
export DISPLAY=":$display" XDG_CONFIG_HOME="$home" HOME="$home"
unset WAYLAND_DISPLAY

resident() { awk '/VmRSS/ { print $2 }' "/proc/$1/status"; }

# Moves the pointer over the screen for the given seconds, a bounded number of steps.
move_pointer() {
    local steps=$(($1 * 20)) i
    for ((i = 0; i < steps; i++)); do
        xdotool mousemove $((RANDOM % 1024)) $((RANDOM % 768))
        sleep 0.05
    done
}

started=0
start() { # program log: runs it in the background and sets $started
    "$1" >/dev/null 2>"$2" 3<&- &
    started=$!
    pids+=("$started")
    sleep 3
}

start "$plain/bin/colvane" "$home/plain.log"
plain_pid=$started
start_kib=$(resident "$plain_pid")
move_pointer "$seconds"
end_kib=$(resident "$plain_pid")
kill -TERM "$plain_pid"
wait "$plain_pid" || { echo "plain build ended badly"; exit 1; }
echo "resident size: $((start_kib / 1024)) MB at start, $((end_kib / 1024)) MB after ${seconds} s"
if ((end_kib > start_kib + start_kib / 5)); then
    echo "resident size grew by more than a fifth"
    exit 1
fi

export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$here/lsan.supp"
start "$asan/bin/colvane" "$home/asan.log"
asan_pid=$started
move_pointer "$seconds"
kill -TERM "$asan_pid"
if ! wait "$asan_pid"; then
    tail -40 "$home/asan.log"
    echo "sanitizer build reported a fault or a leak"
    exit 1
fi
echo "sanitizer build: ${seconds} s of sampling, no fault, no leak"
