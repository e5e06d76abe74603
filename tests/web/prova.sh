#!/usr/bin/env bash
# The web page as CI checks it: built with the README's command; the words
# of its steps, in node; its tests in the browsers, Chromium, WebKit and
# Firefox, with axe-core (ctest -L browser); Lighthouse's audit, mobile and
# desktop; its pictures taken; its weight.
#
#   bash tests/web/prova.sh  (needs emscripten, chromium, chromium-driver,
#                             webkit2gtk-driver, xvfb, python3-selenium,
#                             python3-pytest, firefox-esr and npm)
set -euo pipefail
cd "$(dirname "$0")/../.."

comando=$(sed -n 's/^    \(cmake --preset web .*\)$/\1/p' README.md | head -1)
[ -n "$comando" ] || { echo "the README gives no command that builds the page"; exit 1; }
CXXFLAGS=-Werror bash -c "$comando"

# axe-core and Lighthouse come from npm, pinned in tests/web/package-lock.json.
if command -v npm >/dev/null; then
    npm ci --prefix tests/web --no-audit --no-fund
else
    echo "npm is missing: axe-core and Lighthouse are left out"
fi

# The words of the page's steps, and the browser tests, as ctest runs
# them, on the page that the README's command built; configured after npm,
# since the Firefox test needs puppeteer-core. A browser driven from
# outside can fail for a reason of its own, such as a session that never
# starts: a failed test runs once more, its first output shown, and a
# fault of the page fails both runs. The three browsers run side by side:
# each spends much of its time waiting on the page.
CXXFLAGS=-Werror cmake -S . -B build-web-prova -DSCHEDARIO_PAGINA=ON -DSCHEDARIO_PAGINA_COSTRUITA="$PWD/build-web/web"
# The native tools that the tests hold the page to: the laboratory, and the
# model of an open table that the quiz's answers come from.
cmake --build build-web-prova --target laboratorio aperta
ctest --test-dir build-web-prova -R '^web\.parole$' --output-on-failure --no-tests=error
ctest --test-dir build-web-prova -L browser --output-on-failure --no-tests=error -j 3 --repeat until-pass:2

if [ -x tests/web/node_modules/.bin/lighthouse ]; then
    /usr/bin/python3 -m tests.web.faro build-web/web
fi
/usr/bin/python3 -m tests.web.foto build-web/web build-web-prova
pagina=(build-web/web/*.html build-web/web/*.js build-web/web/*.css)
echo "the page weighs $(cat "${pagina[@]}" | wc -c) bytes, $(cat "${pagina[@]}" | gzip -9 | wc -c) gzipped"
