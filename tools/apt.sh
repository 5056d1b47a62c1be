# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Runs apt the way every script of ours does, sourced by them:
#   apt_run COMMAND...      COMMAND is apt-get with its arguments, perhaps behind sudo or
#                           tools/web/in-env.sh
# On a desktop, unattended-upgrades or a software centre often holds apt's locks for minutes:
# then apt_run says so and waits, up to 15 minutes, trying again every few seconds. When apt
# fails for another reason, apt_run fails with apt's own reason in apt_reason (its "E:" lines).

apt_lock_wait=${MATHETRAINER_APT_LOCK_WAIT:-900} # seconds

apt_run() {
    local err rc start=$SECONDS waiting=''
    err=$(mktemp "${TMPDIR:-/tmp}/mathetrainer-apt.XXXXXX")
    apt_reason=''
    while :; do
        rc=0
        "$@" 2>"$err" || rc=$?
        # apt's "Could not get lock …" and dpkg's "Unable to acquire the dpkg frontend lock".
        if [ "$rc" -ne 0 ] && grep -q -e 'Could not get lock' -e 'Unable to acquire the dpkg' "$err" &&
            ((SECONDS - start < apt_lock_wait)); then
            if [ -z "$waiting" ]; then
                waiting=1
                echo "== Waiting for another package manager to finish" \
                    "($(grep -m 1 -o 'held by process .*' "$err" || echo "apt's lock is held"); at most" \
                    "$((apt_lock_wait / 60)) minutes)" >&2
            fi
            sleep 5
            continue
        fi
        cat "$err" >&2
        if [ "$rc" -ne 0 ]; then
            apt_reason=$(grep '^E: ' "$err" | sed 's/^E: //' | paste -sd ' ' -)
            apt_reason=${apt_reason:-"it ended with status $rc"}
        fi
        rm -f "$err"
        return "$rc"
    done
}
