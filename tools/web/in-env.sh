#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in the browser build's Debian 13 system (tools/web/env.sh), in the calling
# folder, with nothing of this machine's environment but the folders it needs: the checkout
# and the cache appear inside at the same paths, so that what is built there can be read here
# and the other way round.
#   tools/web/in-env.sh COMMAND...
#   tools/web/in-env.sh --check     only says whether commands can run in it here
# No root: the command runs in a user and mount namespace of its own, as that namespace's root,
# which is the calling user outside it; what it writes belongs to the calling user, and its
# mounts go with it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/mathetrainer

if ! unshare --map-root-user --mount --propagation private true 2>/dev/null; then
    echo "The browser build runs Debian 13's tools in a namespace of the user's own, which this" \
        "machine does not allow (a chroot or container, or unprivileged user namespaces switched" \
        "off, as by sysctl user.max_user_namespaces=0): build it on a machine that does." >&2
    exit 1
fi
[ "${1:-}" != --check ] || exit 0

env_dir=$("$here/env.sh")
mkdir -p "$cache"
# shellcheck disable=SC2016 # expanded by the inner shell
exec unshare --map-root-user --mount --propagation private -- bash -euc '
    env_dir=$1 cwd=$2
    shift 2
    for dir in "$@"; do
        [ "$dir" = -- ] && break
        mkdir -p "$env_dir$dir"
        mount --bind "$dir" "$env_dir$dir"
        shift
    done
    shift
    mount --rbind /proc "$env_dir/proc"
    mount --rbind /dev "$env_dir/dev"
    # By its path, as /usr/sbin is not on the PATH of a plain user.
    exec /usr/sbin/chroot "$env_dir" env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 \
        EMSDK=/usr/share/emscripten sh -c "cd \"\$0\" && exec \"\$@\"" "$cwd" "$@"
' in-env "$env_dir" "$PWD" "$checkout" "$cache" -- "$@"
