#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in the browser build's Debian 13 system (tools/web/env.sh), as the calling
# user, in the calling folder, with nothing of this machine's environment but the folders it
# needs: the checkout and the cache appear inside at the same paths, so that what is built
# there can be read here and the other way round.
#   tools/web/in-env.sh COMMAND...
# The mounts live in a mount namespace of the command's own and go with it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/mathetrainer
env_dir=$("$here/env.sh")
user="$(id -u):$(id -g)"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
mkdir -p "$cache"
if ! "${sudo[@]}" unshare --mount --propagation private true 2>/dev/null; then
    echo "The browser build needs a real or virtual machine: here (a chroot or a container) its commands cannot have mounts of their own." >&2
    exit 1
fi
# shellcheck disable=SC2016 # expanded by the inner shell
exec "${sudo[@]}" unshare --mount --propagation private -- bash -euc '
    env_dir=$1 user=$2 cwd=$3
    shift 3
    for dir in "$@"; do
        [ "$dir" = -- ] && break
        mkdir -p "$env_dir$dir"
        mount --bind "$dir" "$env_dir$dir"
        shift
    done
    shift
    mount -t proc proc "$env_dir/proc"
    mount --rbind /dev "$env_dir/dev"
    exec chroot --userspec="$user" "$env_dir" env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 \
        EMSDK=/usr/share/emscripten sh -c "cd \"\$0\" && exec \"\$@\"" "$cwd" "$@"
' in-env "$env_dir" "$user" "$PWD" "$checkout" "$cache" -- "$@"
