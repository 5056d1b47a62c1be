# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the page together in OUT: the program's files from BIN, the page's own from SRC, the
# icons from ICONS, the licence, and the service worker with the list of every file and a cache name that
# changes with their contents; the page asks for the program's files with that name's digest.
#   cmake -DBIN=... -DSRC=... -DICONS=... -DLICENSE=... -DOUT=... -DVERSION=... -P stage.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${BIN}/mathetrainer.js ${BIN}/mathetrainer.wasm ${BIN}/qtloader.js
    ${SRC}/index.html ${SRC}/names.js ${SRC}/windows.js ${SRC}/keyboard.js ${SRC}/pointer.js
    ${SRC}/start.js ${SRC}/manifest.webmanifest DESTINATION ${OUT})
file(COPY_FILE ${LICENSE} ${OUT}/LICENSE.txt)
file(COPY_FILE ${ICONS}/mainicon-192.png ${OUT}/icon-192.png)
file(COPY_FILE ${ICONS}/mainicon-512.png ${OUT}/icon-512.png)

file(GLOB files RELATIVE ${OUT} ${OUT}/*)
list(SORT files)
set(hashes "")
set(listed "'./'")
foreach(f ${files})
    file(SHA256 ${OUT}/${f} hash)
    string(APPEND hashes "${hash} ${f}\n")
    string(APPEND listed ", './${f}'")
endforeach()
string(SHA256 digest "${hashes}")
string(SUBSTRING ${digest} 0 12 digest)
set(WEB_CACHE "mathetrainer-${VERSION}-${digest}")
set(WEB_FILES "${listed}")
set(WEB_DIGEST "${digest}")
configure_file(${SRC}/sw.js.in ${OUT}/sw.js @ONLY)
# The page names the program's files with the same digest, as their version.
file(READ ${OUT}/index.html page)
string(REPLACE "@WEB_VERSION@" "${digest}" page "${page}")
file(WRITE ${OUT}/index.html "${page}")
