#!/bin/bash
# with-gnome.sh COMMAND [ARG...]: runs COMMAND in a headless GNOME desktop of its own and
# stops the desktop when COMMAND ends, passing on its exit status.
#
# The desktop: gnome-shell (headless, software rendering, one 1280x720 virtual monitor,
# the overview left), a private bus that serves as session and system bus, PipeWire with
# WirePlumber, and the desktop portal with the gnome back end, the permission for
# screenshots already given. COMMAND gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR, HOME and the
# XDG folders of the desktop, DBUS_SESSION_BUS_ADDRESS, XDG_SESSION_TYPE=wayland,
# QT_QPA_PLATFORM=wayland, COLVANE_DESKTOP=gnome and COLVANE_TEST_POINTER, a FIFO that feeds
# the desktop's remote-desktop input ("move X Y", "down 272", "up 272", "key CODE",
# "keydown CODE", "keyup CODE" with evdev codes; see wayland/mutter-input.py).
# As root the desktop lives in a PID namespace of its own, so that nothing outlives it.
# Logs stay on failure, or always with COLVANE_DESKTOP_KEEP_LOGS=1 (=0: never).
# COLVANE_GNOME_MONITORS: the virtual monitors' sizes (default "1280x720"), left to right;
# with COLVANE_GNOME_FRACTIONAL=1 they take fractional scales too (mutter's scaled
# framebuffers, an experimental feature, turned on in a settings file of the desktop's own).
desktop=gnome keep_logs=failed
stop_grace=0.5 # gnome-shell may leave TERM unanswered
# shellcheck source=desktop-session.sh
source "$(dirname "$0")/desktop-session.sh"
here=$(cd "$(dirname "$0")" && pwd)

export XDG_RUNTIME_DIR=$base/run HOME=$base/home XDG_CONFIG_HOME=$base/config \
    XDG_DATA_HOME=$base/data XDG_CACHE_HOME=$base/cache XDG_STATE_HOME=$base/state
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$base/log"
log=$base/log
# Where a failed case leaves a picture of the screen.
export COLVANE_DESKTOP_LOG=$log

export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=wayland
export NO_AT_BRIDGE=1 QT_QPA_PLATFORM=wayland COLVANE_DESKTOP=gnome
unset DISPLAY WAYLAND_DISPLAY
export GSETTINGS_BACKEND=memory
if [ "${COLVANE_GNOME_FRACTIONAL:-}" = 1 ]; then
    export GSETTINGS_BACKEND=keyfile
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    printf '[org/gnome/mutter]\nexperimental-features=['"'scale-monitor-framebuffer'"']\n' \
        > "$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
fi
monitors=()
for size in ${COLVANE_GNOME_MONITORS:-1280x720}; do monitors+=(--virtual-monitor "$size"); done
# gnome-shell asks the system bus for the login manager; the session bus stands in.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
start_bus_and_pipewire || exit 1

# gnome-shell 43 may hang for good at start (a forked child deadlocks on a lock held by
# another thread): a start that does not finish in 20 s is killed and tried again.
export WAYLAND_DISPLAY=wayland-test
for attempt in 1 2 3; do
    rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY.lock"
    gnome-shell --headless --wayland --no-x11 "${monitors[@]}" \
        --wayland-display "$WAYLAND_DISPLAY" > "$log/gnome-shell.$attempt.log" 2>&1 &
    shell=$!
    if until_ready 20 "gnome-shell start (attempt $attempt)" \
        grep -q 'GNOME Shell started at' "$log/gnome-shell.$attempt.log"; then
        children+=("$shell")
        break
    fi
    ps -eo pid,stat,etime,args > "$log/ps.$attempt.txt"
    command -v gdb > /dev/null && gdb -p "$shell" -batch -ex 'thread apply all bt 12' \
        > "$log/gnome-shell.$attempt.bt" 2>&1
    kill -9 "$shell" $(pgrep -P "$shell") 2> /dev/null
    wait "$shell" 2> /dev/null
    [ "$attempt" = 3 ] && exit 1
done
say "gnome-shell is up (attempt $attempt)"
# The portal's back ends are started by the bus and must find the display.
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE

export COLVANE_TEST_POINTER=$base/pointer
mkfifo "$COLVANE_TEST_POINTER"
sleep 100000 > "$COLVANE_TEST_POINTER" &   # holds the FIFO open between writers
children+=($!)
/usr/bin/python3 "$here/wayland/mutter-input.py" < "$COLVANE_TEST_POINTER" \
    > "$log/input.log" 2>&1 &
children+=($!)
until_ready 10 "remote-desktop input" grep -q '^ready' "$log/input.log" || exit 1
# GNOME starts in the overview; Escape leaves it for the bare desktop.
echo "key 1" > "$COLVANE_TEST_POINTER"

app_id=$(basename "$(ls "$here"/../../packaging/*.desktop)" .desktop)
# The desktop entry where the package puts it, before the portal looks: the portal's host
# registry takes an app ID only with an entry of that name. The test's program is not on
# PATH, and GLib drops an entry whose TryExec or Exec program it cannot find: these name one
# that is.
mkdir -p "$XDG_DATA_HOME/applications"
sed -e '/^TryExec=/d' -e 's/^Exec=.*/Exec=true/' "$here/../../packaging/$app_id.desktop" \
    > "$XDG_DATA_HOME/applications/$app_id.desktop"
start_portal 30 ScreenCast || exit 1
# Screenshots through the portal would ask the user first: given to programs without an ID
# (the tests' own, and the program on GNOME 43) and to the program by its ID (GNOME 48).
for id in "" "$app_id"; do
    gdbus call --session -d org.freedesktop.impl.portal.PermissionStore \
        -o /org/freedesktop/impl/portal/PermissionStore \
        -m org.freedesktop.impl.portal.PermissionStore.SetPermission \
        screenshot true screenshot "$id" '["yes"]' > /dev/null || exit 1
done
sleep 0.5 # the overview's closing animation
say "the portal answers; running $1"

"$@"
