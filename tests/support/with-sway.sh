#!/bin/bash
# with-sway.sh COMMAND [ARG...]: runs COMMAND in a headless Wayland desktop of its own and
# stops the desktop when COMMAND ends, passing on its exit status.
#
# The desktop: sway (headless, software rendering, one 1280x720 output painted #0080ff,
# an invisible cursor so that no screenshot shows one), a private session bus, PipeWire
# with WirePlumber, and the desktop portal with the wlr and gtk back ends (Screenshot needs
# both). COMMAND gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR, SWAYSOCK, DBUS_SESSION_BUS_ADDRESS,
# XDG_SESSION_TYPE=wayland, QT_QPA_PLATFORM=wayland and COLVANE_TEST_POINTER, a FIFO that
# feeds a virtual pointer ("move X Y 1280 720", "down 272", "up 272"; see vpointer.c).
# COLVANE_VPOINTER names the virtual pointer program (default: vpointer beside the tests).
# As root the desktop lives in a PID namespace of its own, so that nothing outlives it.
# Logs stay with COLVANE_DESKTOP_KEEP_LOGS=1 (always) or =failed.
desktop=sway
# shellcheck source=desktop-session.sh
source "$(dirname "$0")/desktop-session.sh"

export XDG_RUNTIME_DIR=$base/run
compositor_run=$base/compositor
mkdir -m 700 "$XDG_RUNTIME_DIR" "$compositor_run"

# Every cursor one transparent pixel: a headless output paints its cursor into captures.
python3 - "$base/icons/invisible/cursors" <<'PY'
import os, struct, sys
folder = sys.argv[1]
os.makedirs(folder)
sizes = (16, 24, 32, 48)
header = 16 + 12 * len(sizes)
toc, images = b'', b''
for size in sizes:
    toc += struct.pack('<3I', 0xFFFD0002, size, header + len(images))
    images += struct.pack('<9I', 36, 0xFFFD0002, size, 1, 1, 1, 1, 0, 0) + struct.pack('<I', 0)
theme = b'Xcur' + struct.pack('<3I', 16, 0x10000, len(sizes)) + toc + images
for name in ('default left_ptr arrow crosshair cross tcross text xterm pointer hand1 hand2 '
             'grab grabbing dnd-move dnd-copy dnd-none move fleur not-allowed wait watch '
             'progress copy').split():
    with open(os.path.join(folder, name), 'wb') as cursor:
        cursor.write(theme)
PY
export XCURSOR_PATH=$base/icons XCURSOR_THEME=invisible XCURSOR_SIZE=24

cat > "$base/sway.conf" <<CONF
xwayland disable
output HEADLESS-1 resolution 1280x720 position 0 0 bg #0080ff solid_color
default_border none
focus_follows_mouse no
seat * xcursor_theme invisible 24
for_window [title="^Kevra"] floating enable
CONF
# sway 1.7 will not run as root.
as_user=()
if [ "$(id -u)" = 0 ]; then
    chown nobody:nogroup "$compositor_run"
    chmod o+x "$base"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
env -i PATH=/usr/bin:/bin HOME="$compositor_run" XDG_RUNTIME_DIR="$compositor_run" \
    XCURSOR_PATH="$XCURSOR_PATH" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman "${as_user[@]}" sway -c "$base/sway.conf" > "$base/log/sway.log" 2>&1 &
children+=($!)
until_ready 10 "sway" bash -c "ls $compositor_run/sway-ipc.*.sock && test -S $compositor_run/wayland-1" || exit 1
ln -s "$compositor_run/wayland-1" "$XDG_RUNTIME_DIR/wayland-test"
export WAYLAND_DISPLAY=wayland-test
SWAYSOCK=$(ls "$compositor_run"/sway-ipc.*.sock)
export SWAYSOCK
until_ready 10 "output" bash -c 'swaymsg -t get_outputs | grep -q HEADLESS-1' || exit 1
say "sway is up"

export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland
export XDG_CONFIG_HOME=$base/config
unset DISPLAY
# xdg-desktop-portal-wlr 0.7 exits at start without PipeWire.
start_bus_and_pipewire || exit 1

# xdg-desktop-portal-wlr 0.7.0 may leave a message unread until the next one comes (fixed
# in 0.7.1): a ping every half second keeps it from stalling for 25 s.
(while sleep 0.5; do
    dbus-send --session --dest=org.freedesktop.impl.portal.desktop.wlr / org.freedesktop.DBus.Peer.Ping
done) > /dev/null 2>&1 &
children+=($!)
start_portal 20 Screenshot || exit 1
say "the Screenshot portal answers"

export COLVANE_TEST_POINTER=$base/pointer
mkfifo "$COLVANE_TEST_POINTER"
sleep 100000 > "$COLVANE_TEST_POINTER" &   # holds the FIFO open between writers
children+=($!)
"${COLVANE_VPOINTER:-$(dirname "$0")/vpointer}" < "$COLVANE_TEST_POINTER" > "$base/log/vpointer.log" 2>&1 &
children+=($!)
until_ready 5 "pointer" bash -c 'swaymsg -t get_seats | grep -q "\"capabilities\": 1"' || exit 1
say "the pointer is attached; running $1"

"$@"
