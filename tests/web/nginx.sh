#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the page with Debian's nginx and the configuration the README gives a school
# (packaging/web/nginx-files.conf and nginx-brotli.conf, as they are), on 127.0.0.1 over plain
# HTTP, as the calling user with a private prefix (no system service), and checks what a
# browser gets: the program's type, the compressed copies, the cache times, and the page's
# start in headless Chromium. The school's HTTPS server block (packaging/web/nginx.conf) is
# checked by nginx -t, with a certificate made for the purpose in place of the school's.
#   tests/web/nginx.sh DIST      DIST is the page's folder, dist/web
set -euo pipefail
[ $# -eq 1 ] || { echo "Usage: $0 DIST (the page's folder, dist/web)" >&2 && exit 2; }
dist=$(realpath "$1")
cd "$(dirname "$0")/../.."
[ -f "$dist/mathetrainer.wasm.gz" ] ||
    { echo "No $dist/mathetrainer.wasm.gz: tools/web/build.sh makes it." >&2 && exit 1; }
tools/install-packages.sh nginx libnginx-mod-http-brotli-static curl openssl python3 chromium

prefix=$(mktemp -d)
nginx_pid=
stop() {
    if [ -n "$nginx_pid" ]; then
        kill "$nginx_pid" 2>/dev/null || true
        wait "$nginx_pid" 2>/dev/null || true
    fi
    rm -rf "$prefix"
}
trap stop EXIT

mkdir "$prefix/snippets" "$prefix/temp"
cp packaging/web/nginx-files.conf "$prefix/snippets/mathetrainer-files.conf"
cp packaging/web/nginx-brotli.conf "$prefix/snippets/mathetrainer-brotli.conf"
# Started by root, nginx would answer as a user who may not read the checkout.
user=
[ "$(id -u)" -ne 0 ] || user="user $(id -un) $(id -gn);"
# A whole configuration of nginx's own around the server blocks given, everything in $prefix.
configuration() {
    cat <<EOF
$user
daemon off;
worker_processes 1;
pid $prefix/nginx.pid;
error_log $prefix/error.log;
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
events { worker_connections 64; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    log_format sent '\$uri \$status "\$sent_http_content_encoding" "\$http_user_agent"';
    access_log $prefix/access.log sent;
    client_body_temp_path $prefix/temp/body;
    proxy_temp_path $prefix/temp/proxy;
    fastcgi_temp_path $prefix/temp/fastcgi;
    uwsgi_temp_path $prefix/temp/uwsgi;
    scgi_temp_path $prefix/temp/scgi;
    $1
}
EOF
}

failed=0
check() { # check WHAT ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then
        echo "ok   $1: $2"
    else
        echo "FAIL $1: '$2', not '$3'"
        failed=$((failed + 1))
    fi
}

echo "== The school's server block, with a certificate of its own"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=mathetrainer.schule.example \
    -keyout "$prefix/key.pem" -out "$prefix/cert.pem" 2>/dev/null
sed -e "s|/etc/ssl/certs/mathetrainer.schule.example.pem|$prefix/cert.pem|" \
    -e "s|/etc/ssl/private/mathetrainer.schule.example.key|$prefix/key.pem|" \
    -e "s|/var/www/mathetrainer|$dist|" packaging/web/nginx.conf >"$prefix/school.conf"
configuration "include $prefix/school.conf;" >"$prefix/https.conf"
if grep -q "$prefix/cert.pem" "$prefix/school.conf" &&
    nginx -t -q -p "$prefix/" -c "$prefix/https.conf" -e "$prefix/error.log"; then
    echo "ok   nginx -t accepts packaging/web/nginx.conf"
else
    echo "FAIL nginx -t: packaging/web/nginx.conf names other certificate files, or:" \
        "$(cat "$prefix/error.log" 2>/dev/null)"
    failed=$((failed + 1))
fi

echo "== The page from nginx on 127.0.0.1"
# A port that was free a moment ago may have been taken since: then another.
for _ in 1 2 3 4 5; do
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    configuration "server {
        listen 127.0.0.1:$port;
        root $dist;
        include snippets/mathetrainer-files.conf;
        include snippets/mathetrainer-brotli.conf;
    }" >"$prefix/nginx.conf"
    : >"$prefix/error.log"
    nginx -p "$prefix/" -c "$prefix/nginx.conf" -e "$prefix/error.log" &
    nginx_pid=$!
    for _ in $(seq 100); do
        curl -fsS -o /dev/null "http://127.0.0.1:$port/" 2>/dev/null && break
        kill -0 "$nginx_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$nginx_pid" 2>/dev/null && break
    wait "$nginx_pid" || true
    nginx_pid=
    grep -q "Address already in use" "$prefix/error.log" || break
done
if [ -z "$nginx_pid" ] || ! curl -fsS -o /dev/null "http://127.0.0.1:$port/"; then
    echo "FAIL nginx did not serve the page: $(cat "$prefix/error.log")"
    exit 1
fi
base=http://127.0.0.1:$port

# header PATH NAME [CURL-OPTION...]: the value of one header of the answer
header() {
    local path=$1 name=$2
    shift 2
    curl -fsS -o /dev/null -D - "$@" "$base/$path" | tr -d '\r' |
        awk -v name="$name" 'index(tolower($0), tolower(name) ":") == 1 { sub(/^[^:]*: */, ""); print }'
}
# same PATH FILE [CURL-OPTION...]: whether the answer's body is the file, byte for byte
same() {
    local path=$1 file=$2
    shift 2
    if curl -fsS -o "$prefix/body" "$@" "$base/$path" && cmp -s "$prefix/body" "$file"; then
        echo "the same bytes as $(basename "$file")"
    else
        echo "other bytes than $(basename "$file")"
    fi
}
wasm="mathetrainer.wasm?v=1"
check "type of the program" "$(header "$wasm" Content-Type)" application/wasm
check "the program to a browser that takes no compression" \
    "$(header "$wasm" Content-Encoding)/$(same "$wasm" "$dist/mathetrainer.wasm")" \
    "/the same bytes as mathetrainer.wasm"
for encoding in gzip br; do
    case $encoding in
    gzip) accept=gzip twin=gz ;;
    br) accept="gzip, deflate, br" twin=br ;;
    esac
    check "the program to a browser that takes $accept" \
        "$(header "$wasm" Content-Encoding -H "Accept-Encoding: $accept")/$(header "$wasm" Content-Type -H "Accept-Encoding: $accept")/$(same "$wasm" "$dist/mathetrainer.wasm.$twin" -H "Accept-Encoding: $accept")" \
        "$encoding/application/wasm/the same bytes as mathetrainer.wasm.$twin"
    check "a cache told that the answer depends on Accept-Encoding" \
        "$(header "$wasm" Vary -H "Accept-Encoding: $accept")" "Accept-Encoding"
done
check "the page's script, compressed" \
    "$(header "mathetrainer.js?v=1" Content-Encoding -H "Accept-Encoding: gzip")/$(header "mathetrainer.js?v=1" Content-Type)" \
    "gzip/text/javascript"
for path in "" index.html sw.js; do
    check "cache time of /$path" "$(header "$path" Cache-Control)" no-cache
done
for path in "$wasm" "mathetrainer.js?v=1" "qtloader.js?v=1" "start.js?v=1"; do
    age=$(header "$path" Cache-Control | sed -n 's/^max-age=\([0-9]*\)$/\1/p')
    check "cache time of /$path, 30 days or more" "$([ "${age:-0}" -ge 2592000 ] && echo "max-age=$age")" \
        "max-age=$age"
done
twins=$(grep -oE "'[^']*\.(gz|br)'" "$dist/sw.js" || true)
check "compressed copies that the service worker keeps" "${twins:-none}" none

echo "== The page's start in Chromium, from nginx"
: >"$prefix/access.log"
tests/web/check-page.py "$dist" --url "$base/" start || failed=$((failed + 1))
# What Chromium itself was sent for the program, for its page and its service worker.
sent=$(awk '$1 == "/mathetrainer.wasm" && /Chrome/ { print $2, $3 }' "$prefix/access.log" | sort -u)
if [ -n "$sent" ] && ! grep -qvE '^200 "(gzip|br)"$' <<<"$sent"; then
    echo "ok   the program, as nginx sent it to Chromium: $sent"
else
    echo "FAIL the program, as nginx sent it to Chromium, is not all compressed: '$sent'"
    failed=$((failed + 1))
fi

echo "== nginx: $failed failed"
[ "$failed" -eq 0 ]
