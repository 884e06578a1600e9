# Sourced by with-sway.sh, with-gnome.sh and with-kde.sh, which set `desktop` (the name in
# messages and folders) first. As root the desktop lives in a PID namespace of its own, so
# that nothing outlives it. Provides say, until_ready, $base (a scratch folder with log/),
# and `children`: what stop ends, last first, on every exit.
set -u
if [ "$(id -u)" = 0 ] && [ -z "${COLVANE_DESKTOP_NAMESPACE:-}" ]; then
    COLVANE_DESKTOP_NAMESPACE=1 exec unshare --pid --fork --kill-child --mount-proc -- "$0" "$@"
fi

start_ms=$(date +%s%3N)
say() { printf 'with-%s: %5d ms: %s\n' "$desktop" $(( $(date +%s%3N) - start_ms )) "$*" >&2; }
# until_ready SECONDS WHAT COMMAND...: waits for COMMAND to succeed.
until_ready() {
    local seconds=$1 deadline=$(( $(date +%s%3N) + $1 * 1000 )) what=$2
    shift 2
    until "$@" > /dev/null 2>&1; do
        if [ "$(date +%s%3N)" -gt "$deadline" ]; then say "no $what after $seconds s"; return 1; fi
        sleep 0.02
    done
}

base=$(mktemp -d "${TMPDIR:-/tmp}/colvane-$desktop.XXXXXX")
mkdir "$base/log"
children=()
# Logs stay as COLVANE_DESKTOP_KEEP_LOGS (else the script's keep_logs) says: 1 always, failed
# for a failing run only.
stop() {
    local status=$?
    for ((i = ${#children[@]} - 1; i >= 0; i--)); do kill "${children[i]}" 2> /dev/null; done
    if [ -n "${stop_grace:-}" ]; then
        sleep "$stop_grace"
        for pid in "${children[@]}"; do kill -9 "$pid" 2> /dev/null; done
    fi
    wait 2> /dev/null
    local keep=${COLVANE_DESKTOP_KEEP_LOGS:-${keep_logs:-}}
    if [ "$keep" = 1 ] || { [ "$keep" = failed ] && [ "$status" != 0 ]; }; then
        say "logs in $base/log"
    else
        rm -rf "$base"
    fi
    exit "$status"
}
trap stop EXIT INT TERM

# start_bus_and_pipewire: a private session bus at $XDG_RUNTIME_DIR/bus, then PipeWire and
# WirePlumber on it, as the portals' screen casts need them.
start_bus_and_pipewire() {
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
        > "$base/log/dbus.log" 2>&1 &
    children+=($!)
    until_ready 10 "session bus" dbus-send --session --dest=org.freedesktop.DBus --print-reply / \
        org.freedesktop.DBus.GetId || return 1
    pipewire > "$base/log/pipewire.log" 2>&1 &
    children+=($!)
    until_ready 10 "PipeWire" test -S "$XDG_RUNTIME_DIR/pipewire-0" || return 1
    wireplumber > "$base/log/wireplumber.log" 2>&1 &
    children+=($!)
    until_ready 10 "WirePlumber" \
        bash -c 'pw-cli ls Client | grep -q "application.name = \"WirePlumber\""' || return 1
    say "the bus and PipeWire are up"
}

# start_portal SECONDS INTERFACE: starts the desktop portal and waits until it offers
# org.freedesktop.portal.INTERFACE.
start_portal() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.StartServiceByName string:org.freedesktop.portal.Desktop uint32:0 \
        > /dev/null 2>&1
    until_ready "$1" "$2 portal" bash -c "gdbus introspect --session -d org.freedesktop.portal.Desktop \
        -o /org/freedesktop/portal/desktop | grep -q 'interface org.freedesktop.portal.$2 '"
}
