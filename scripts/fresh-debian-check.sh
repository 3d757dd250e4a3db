#!/usr/bin/env bash
# Checks that the set-up works on a machine that has none of the packages: makes a minimal Debian 12
# root with debootstrap (once, kept as DIR/base), copies it to DIR/run, copies this working tree in
# (without build directories) and runs a command there as root with no terminal, as CI does.
#
#   sudo scripts/fresh-debian-check.sh DIR [COMMAND]
#
# COMMAND defaults to "bash .ci/run" and runs from the tree's root inside the new system. DIR must
# be outside the repository. Needs root (debootstrap, chroot, mounts) and the Debian archive.
set -euo pipefail

if (($# < 1)); then
    sed -n '2,9p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit 2
fi
if ((EUID != 0)); then
    echo "fresh-debian-check: run as root" >&2
    exit 1
fi

source_tree="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$(mkdir -p "$1" && cd "$1" && pwd)"
command="${2:-bash .ci/run}"
base="$dir/base"
run="$dir/run"

case "$dir/" in
    "$source_tree"/*)
        echo "fresh-debian-check: DIR must be outside the repository" >&2
        exit 1
        ;;
esac

# The mirror this machine's apt already uses, so the check reaches the same archive.
mirror="$(grep -rhoE '^(URIs:|deb) +https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ \
    2> /dev/null | head -n 1 | grep -oE 'https?://[^ ]+' || true)"
mirror="${mirror:-http://deb.debian.org/debian}"

if [[ ! -f "$base/etc/debian_version" ]]; then
    if ! command -v debootstrap > /dev/null; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap ||
            { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap; }
    fi
    echo "fresh-debian-check: debootstrap bookworm from $mirror into $base"
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror"
fi

mounted=()
# shellcheck disable=SC2317 # called by the EXIT trap
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2> /dev/null || true
    done
}
trap cleanup EXIT

# A run that was cut short may have left its mounts; never delete through a bound /dev.
while read -r _ target _; do
    case "$target" in "$run"/*) umount -l "$target" || true ;; esac
done < <(sort -r -k2 /proc/mounts)
if grep -q " $run/" /proc/mounts; then
    echo "fresh-debian-check: $run still has mounts; not deleting it" >&2
    exit 1
fi
echo "fresh-debian-check: fresh copy of the base system in $run"
rm -rf --one-file-system "$run"
cp -a "$base" "$run"
cp /etc/resolv.conf "$run/etc/resolv.conf"
for fs in proc sys dev dev/pts; do
    mkdir -p "$run/$fs"
    case "$fs" in
        proc) mount -t proc proc "$run/proc" ;;
        sys) mount -t sysfs sys "$run/sys" ;;
        dev) mount --bind /dev "$run/dev" ;;
        dev/pts) mount -t devpts devpts "$run/dev/pts" ;;
    esac
    mounted+=("$run/$fs")
done

echo "fresh-debian-check: copying $source_tree to /root/kariera"
mkdir -p "$run/root/kariera"
tar -C "$source_tree" --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . |
    tar -C "$run/root/kariera" -xf -

echo "fresh-debian-check: running '$command'"
status=0
chroot "$run" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 CI=true /bin/bash -c "cd /root/kariera && $command" < /dev/null || status=$?
echo "fresh-debian-check: '$command' exited with status $status"
exit "$status"
