#!/usr/bin/env bash
# Long run of the live sampler with the pointer moving and the notice timer cycling against
# a local server:
#   tests/soak/soak.sh PLAIN_BUILD ASAN_BUILD SECONDS
# The plain build's resident size is read at the start and at the end (it must stay flat);
# the sanitizer build runs as long under AddressSanitizer and LeakSanitizer and must end
# cleanly, without a leak. Each run fetches the notice page at least 200 times.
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

exec 4< <(exec "$plain/bin/notice_server" "$home/requests.log")
pids+=($!)
read -r -u 4 port
cycles=200
interval=$((seconds * 1000 / cycles))
((interval >= 50)) || interval=50
export COLVANE_TEST_NOTICE_BASE="http://127.0.0.1:$port" COLVANE_TEST_NOTICE_INTERVAL=$interval

resident() { awk '/VmRSS/ { print $2 }' "/proc/$1/status"; }
requests() { wc -l <"$home/requests.log" 2>/dev/null || echo 0; }

# Moves the pointer to a random place about 15 times a second for the given seconds.
move_pointer() {
    local end=$((SECONDS + $1))
    while ((SECONDS < end)); do
        xdotool mousemove $((RANDOM % 1024)) $((RANDOM % 768))
        sleep 0.05
    done
}

started=0
start() { # build name: runs a copy beside the online companion stand-in, sets $started
    mkdir -p "$home/$2"
    cp "$1/bin/colvane-probed" "$home/$2/colvane"
    cp "$1/bin/kvline-fixtures/online/libKVline.so" "$1/bin/libcolvane-fetch.so" \
        "$1/bin/libcolvane-pipewire.so" "$home/$2/"
    COLVANE_TEST_PROBE="$home/$2/probe.json" "$home/$2/colvane" >/dev/null 2>"$home/$2.log" 3<&- 4<&- &
    started=$!
    pids+=("$started")
    sleep 3
}

# The longest of the latest event-loop stalls the program recorded (the probe keeps 256).
longest_stall() { # name
    python3 -c 'import json, sys; print(max([0] + [s[1] for s in json.load(open(sys.argv[1]))["stalls"]]))' \
        "$home/$1/probe.json"
}

# Gives the notice timer up to half a minute more to complete its cycles.
wait_for_cycles() { # first-request-count
    local waited=0
    while (($(requests) - $1 < cycles && waited < 150)); do
        sleep 0.2
        waited=$((waited + 1))
    done
}

# The notice timer cycled at least $cycles times during the run, and the last page shows.
check_notices() { # name first-request-count
    local fetched=$(($(requests) - $2))
    echo "$1: notice page fetched $fetched times (every $interval ms)"
    if ((fetched < cycles)); then
        echo "the notice timer cycled fewer than $cycles times"
        exit 1
    fi
    grep -q '条公告' "$home/$1/probe.json" || { echo "no notice shown"; exit 1; }
}

before=$(requests)
start "$plain" plain
plain_pid=$started
start_kib=$(resident "$plain_pid")
move_pointer "$seconds"
wait_for_cycles "$before"
end_kib=$(resident "$plain_pid")
echo "plain: longest recent event-loop stall $(longest_stall plain) ms"
kill -TERM "$plain_pid"
wait "$plain_pid" || { echo "plain build ended badly"; exit 1; }
echo "resident size: $((start_kib / 1024)) MB at start, $((end_kib / 1024)) MB after ${seconds} s"
check_notices plain "$before"
if ((end_kib > start_kib + start_kib / 5)); then
    echo "resident size grew by more than a fifth"
    exit 1
fi

export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$here/lsan.supp"
before=$(requests)
start "$asan" asan
asan_pid=$started
move_pointer "$seconds"
wait_for_cycles "$before"
kill -TERM "$asan_pid"
if ! wait "$asan_pid"; then
    tail -40 "$home/asan.log"
    echo "sanitizer build reported a fault or a leak"
    exit 1
fi
check_notices asan "$before"
echo "sanitizer build: ${seconds} s of sampling, no fault, no leak"
