#!/usr/bin/env bash
# The web page as CI checks it: built with the README's command, typed into
# in headless Chromium, compared with the console program, and checked by
# axe-core; then its picture is taken and its weight given.
#
#   bash tests/web/prova.sh  (needs emscripten, chromium, chromium-driver,
#                             python3-selenium and npm)
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)

comando='cmake --preset web && cmake --build --preset web'
grep -qxF "    $comando" README.md || { echo "the README's page command changed; update tests/web/prova.sh"; exit 1; }
CXXFLAGS=-Werror bash -c "$comando"
npm ci --prefix tests/web --no-audit --no-fund
# The console program that the page is compared with.
CXXFLAGS=-Werror cmake -S . -B build-web-prova -DBUILD_TESTING=OFF >/dev/null
cmake --build build-web-prova --target schedario -j "$jobs"
/usr/bin/python3 tests/web/pagina.py build-web/web build-web-prova/schedario tests/web/node_modules/axe-core/axe.min.js
/usr/bin/python3 web/foto.py build-web/web build-web-prova/pagina.png
echo "the page weighs $(cat build-web/web/*.html build-web/web/*.js build-web/web/*.css | wc -c) bytes"
