#!/usr/bin/env bash
# Mounts /proc, /dev and the package cache into the root file system ROOT
# and runs COMMAND there under chroot, with the environment of a fresh login.
# Everything it mounts is unmounted again on every way out. Meant to run as
# the first process of namespaces of its own (see run.sh), so that nothing it
# mounts or starts outlives it.
#
#   enter.sh ROOT PACKAGE-CACHE COMMAND...
set -euo pipefail

root=$1
package_cache=$2
shift 2

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" || umount -R -l "${mounted[i]}" || true
    done
}
trap unmount_all EXIT
trap 'exit 130' INT TERM

# mount_at TARGET MOUNT-ARGUMENTS...
mount_at() {
    local target=$1
    shift
    mount "$@" "$target"
    mounted+=("$target")
}

mount_at "$root/proc" -t proc proc
mount_at "$root/dev" --rbind /dev
mkdir -p "$root/var/cache/apt/archives"
mount_at "$root/var/cache/apt/archives" --bind "$package_cache"

env_vars=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8)
[ -n "${CI:-}" ] && env_vars+=(CI="$CI")
chroot "$root" /usr/bin/env -i "${env_vars[@]}" "$@"
