#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build's tools: Debian 13's emscripten and Qt host tools, which Debian 12 has in
# versions too old for Qt for WebAssembly, in a minimal Debian 13 system made with debootstrap
# from the mirror this machine uses, kept outside the checkout and made once:
#   ${XDG_CACHE_HOME:-~/.cache}/mathetrainer/web-env-trixie-<key>
# where the key hashes the suite and the packages. Prints that folder. Needs root (or sudo) to
# make it, and for the commands run in it (tools/web/in-env.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)

suite=trixie
env_packages=(emscripten qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev xz-utils python3)
key=$(echo "$suite ${env_packages[*]}" | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/mathetrainer
env_dir=$cache/web-env-$suite-$key
if [ -f "$env_dir/.mathetrainer-env-key" ] && [ "$(cat "$env_dir/.mathetrainer-env-key")" = "$key" ]; then
    echo "$env_dir"
    exit 0
fi

"$checkout/tools/install-packages.sh" debootstrap
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo -v; then
        echo "Making the browser build's Debian 13 system needs root or sudo." >&2
        exit 1
    fi
    sudo=(sudo)
fi
# Its commands run with mounts of their own (tools/web/in-env.sh), which needs a root folder
# that is a mount of its own: not so in a chroot.
if ! "${sudo[@]}" unshare --mount --propagation private true 2>/dev/null; then
    echo "The browser build needs a real or virtual machine: here (a chroot or a container) its commands cannot have mounts of their own." >&2
    exit 1
fi
mirror=$(apt-cache policy | awk '$3 ~ /^bookworm\/main$/ && $4 ~ /^(amd64|all)$/ { print $2; exit }')
[ -n "$mirror" ] || { echo "No Debian mirror is configured in apt." >&2 && exit 1; }

mkdir -p "$cache"
# The system and, beside it, Qt's source and build: about 3.5 GB in all.
need_kb=$((3500 * 1024))
free_kb=$(df -Pk "$cache" | awk 'NR == 2 { print $4 }')
if [ "${free_kb:-0}" -lt "$need_kb" ]; then
    echo "Making the browser build's Debian 13 system needs about 3.5 GB free in $cache; there are $((free_kb / 1024)) MB." >&2
    exit 1
fi
exec 9>"$env_dir.lock"
flock 9
partial=$cache/.partial-web-env-$suite-$key
"${sudo[@]}" rm -rf --one-file-system "$partial"
echo "== Making a minimal Debian 13 system for the browser build (a few minutes)" >&2
"${sudo[@]}" debootstrap --variant=minbase "$suite" "$partial" "$mirror" >"$cache/web-env.log" 2>&1 ||
    { tail -n 20 "$cache/web-env.log" >&2 && echo "debootstrap failed" >&2 && exit 1; }
echo "== Installing emscripten and Qt's host tools in it" >&2
# With Debian 13's source packages too, for Qt's source.
echo "deb-src $mirror $suite main" | "${sudo[@]}" tee -a "$partial/etc/apt/sources.list" >/dev/null
"${sudo[@]}" chroot "$partial" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    sh -c "apt-get update -q && apt-get install -y -q --no-install-recommends ${env_packages[*]} && apt-get clean" \
    >>"$cache/web-env.log" 2>&1 ||
    { tail -n 20 "$cache/web-env.log" >&2 && echo "installing in the Debian 13 system failed" >&2 && exit 1; }
echo "$key" | "${sudo[@]}" tee "$partial/.mathetrainer-env-key" >/dev/null
"${sudo[@]}" rm -rf --one-file-system "$env_dir"
"${sudo[@]}" mv "$partial" "$env_dir"
echo "$env_dir"
