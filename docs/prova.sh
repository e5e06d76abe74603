#!/usr/bin/env bash
# The documents, checked against the code they describe: the reference
# names every public member of the containers; the table's picture,
# redrawn from the program's own containers, equals docs/tabella.dot; both
# pictures render without a warning; the README's table of platforms and
# docs/sviluppo.md's of CI legs agree with the CMake presets and with
# bash .ci/run --list;
# every program that a command of the README or docs/ runs comes from a
# package on an install line before it.
#
#   bash docs/prova.sh       (needs g++, cmake, python3 and graphviz)
set -euo pipefail
cd "$(dirname "$0")/.."

python3 docs/membri.py
python3 docs/tabelle.py
python3 docs/prerequisiti.py README.md docs/*.md

CXXFLAGS=-Werror cmake -S . -B build-docs -DBUILD_TESTING=OFF >/dev/null
cmake --build build-docs --target disegna_tabella -j "$(nproc)"
build-docs/docs/disegna_tabella tests/dialoghi/esempio.in build-docs/tabella.dot
if ! diff -u docs/tabella.dot build-docs/tabella.dot; then
    echo "docs/tabella.dot no longer matches the code: redraw it with cmake --build build --target disegni"
    exit 1
fi
echo "docs/tabella.dot: as the code draws it"
for f in docs/tabella.dot docs/possesso.dot; do
    warnings=$(dot -Tsvg "$f" -o /dev/null 2>&1)
    [ -z "$warnings" ] || { echo "$f: $warnings"; exit 1; }
done
echo "dot: both pictures render without warnings"
