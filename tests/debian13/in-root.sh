#!/usr/bin/env bash
# in-root.sh COMMAND: runs COMMAND (as root, in bash) in a Debian 13 ("trixie") root with a
# clone of this project's committed HEAD at /home/colvane, the working folder.
#
# The root is made by debootstrap and kept in a cache folder (COLVANE_DEBIAN13_CACHE, by
# default ~/.cache/colvane/debian13); it is made anew when older than a week. What the
# project's `make` installs in it stays until then, as on a user's machine.
# Exits 3, saying so on its last line, when the package archive cannot be reached while the
# root is made; else with COMMAND's status.
set -u
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/../.." && pwd)
cache=${COLVANE_DEBIAN13_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/colvane/debian13}
root=$cache/root
cmd=${1:?command}

[ "$(id -u)" = 0 ] || { echo "in-root.sh: debootstrap and chroot need root" >&2; exit 2; }
mkdir -p "$cache"
exec 9> "$cache/lock"
flock 9

unmount_root() {
    for _ in 1 2 3; do
        mount | grep -q " $root[ /]" || return 0
        umount -R -l "$root" 2> /dev/null
    done
}
trap unmount_root EXIT

mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2> /dev/null)
[ -n "$mirror" ] || mirror=$(awk '/^deb / { print $2; exit }' /etc/apt/sources.list 2> /dev/null)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

make_root() {
    local log=$cache/debootstrap.log
    unmount_root
    rm -rf "$root" "$root.new"
    command -v debootstrap > /dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap > "$log" 2>&1
    echo "in-root.sh: making a Debian 13 root in $root (some 5 min)" >&2
    if ! debootstrap --variant=minbase trixie "$root.new" "$mirror" >> "$log" 2>&1; then
        rm -rf "$root.new"
        # Only a package archive out of reach may skip; any other failure is ours.
        if grep -qiE 'Failed getting release file|Couldn.t download|Temporary failure|Could not resolve|Connection (refused|timed out)' "$log"; then
            tail -3 "$log" >&2
            echo "in-root.sh: skipped: the Debian package archive ($mirror) cannot be reached"
            exit 3
        fi
        tail -20 "$log" >&2
        echo "in-root.sh: debootstrap failed; log $log" >&2
        exit 2
    fi
    cat > "$root.new/etc/apt/sources.list" << EOF
deb $mirror trixie main
deb $mirror trixie-updates main
deb ${mirror%/debian}/debian-security trixie-security main
EOF
    if ! chroot "$root.new" bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq git make ca-certificates' >> "$log" 2>&1; then
        tail -3 "$log" >&2
        echo "in-root.sh: skipped: the Debian package archive ($mirror) cannot be reached"
        exit 3
    fi
    mv "$root.new" "$root"
    date +%s > "$root/.made"
}

made=$(cat "$root/.made" 2> /dev/null || echo 0)
if (($(date +%s) - made > 7 * 24 * 3600)); then
    make_root
fi

# The root is bound onto itself: the desktop scripts run `unshare --mount-proc`, which fails
# ("cannot change root filesystem propagation") where / is not a mount point.
mountpoint -q "$root" || mount --bind "$root" "$root"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
mountpoint -q "$root/sys" || mount -t sysfs sys "$root/sys"
mountpoint -q "$root/dev" || mount --rbind /dev "$root/dev"
chmod 1777 "$root/tmp"

# The committed HEAD, in a clone kept between runs so that its build folders are reused as
# on a developer's machine; everything else of the clone is made anew.
clone=$root/home/colvane
if [ -d "$clone/.git" ]; then
    git -C "$clone" fetch -q "$project" HEAD && git -C "$clone" reset -q --hard FETCH_HEAD &&
        git -C "$clone" clean -q -fdx -e '/build*/' || exit 2
else
    rm -rf "$clone"
    git clone -q "$project" "$clone" || exit 2
fi

# The host's certificate authorities, for the npm registry behind a proxy that the host
# trusts and the fresh root does not know.
host_cas=
if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/host-ca-certificates.crt" &&
        host_cas=/etc/ssl/host-ca-certificates.crt
fi

chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=dumb LANG=C.UTF-8 CI="${CI:-}" NODE_EXTRA_CA_CERTS="$host_cas" \
    bash -c "cd /home/colvane && $cmd"
