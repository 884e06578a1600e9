#!/bin/bash
# with-kde.sh COMMAND [ARG...]: runs COMMAND in a headless KDE desktop of its own and stops
# the desktop when COMMAND ends, passing on its exit status.
#
# The desktop: KWin (virtual back end, one 1280x720 output), a private session bus, PipeWire
# with WirePlumber, and the desktop portal with the kde back end. COMMAND gets
# WAYLAND_DISPLAY, XDG_RUNTIME_DIR, HOME and the XDG folders of the desktop,
# DBUS_SESSION_BUS_ADDRESS, XDG_SESSION_TYPE=wayland, QT_QPA_PLATFORM=wayland,
# COLVANE_DESKTOP=kde and COLVANE_TEST_POINTER, a FIFO that feeds KWin's fake input
# ("move X Y", "down 272", "up 272", "key CODE", "keydown CODE", "keyup CODE" with evdev
# codes; see wayland/fakeinput.c). COLVANE_FAKEINPUT names the fake input program (default:
# fakeinput beside the tests).
# As root the desktop lives in a PID namespace of its own, so that nothing outlives it.
# Logs stay on failure, or always with COLVANE_DESKTOP_KEEP_LOGS=1 (=0: never).
desktop=kde keep_logs=failed
# shellcheck source=desktop-session.sh
source "$(dirname "$0")/desktop-session.sh"
fakeinput=${COLVANE_FAKEINPUT:-$(cd "$(dirname "$0")" && pwd)/fakeinput}

export XDG_RUNTIME_DIR=$base/run HOME=$base/home XDG_CONFIG_HOME=$base/config \
    XDG_DATA_HOME=$base/data XDG_CACHE_HOME=$base/cache XDG_STATE_HOME=$base/state
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The portal's Screenshot saves into ~/Pictures and fails without it.
mkdir -p "$HOME/Pictures" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$base/log"
log=$base/log

export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 \
    XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland COLVANE_DESKTOP=kde
unset DISPLAY WAYLAND_DISPLAY
start_bus_and_pipewire || exit 1

# The installed kwin_wayland carries a file capability (cap_sys_resource) that a container's
# bounding set may lack, and then it does not start at all: a plain copy does.
cp /usr/bin/kwin_wayland "$base/kwin_wayland"
export WAYLAND_DISPLAY=wayland-test
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$base/kwin_wayland" --virtual --width 1280 --height 720 \
    --socket "$WAYLAND_DISPLAY" --no-lockscreen > "$log/kwin.log" 2>&1 &
children+=($!)
until_ready 30 "KWin" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || exit 1
until_ready 30 "KWin on the bus" gdbus introspect --session -d org.kde.KWin -o /KWin || exit 1
say "KWin is up"
# The portal's back end is started by the bus and must find the display.
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
    KDE_FULL_SESSION QT_QPA_PLATFORM

export COLVANE_TEST_POINTER=$base/pointer
mkfifo "$COLVANE_TEST_POINTER"
sleep 100000 > "$COLVANE_TEST_POINTER" &   # holds the FIFO open between writers
children+=($!)
"$fakeinput" < "$COLVANE_TEST_POINTER" > "$log/input.log" 2>&1 &
children+=($!)
until_ready 10 "fake input" grep -q '^ready' "$log/input.log" || exit 1

start_portal 30 ScreenCast || exit 1
say "the portal answers; running $1"

"$@"
