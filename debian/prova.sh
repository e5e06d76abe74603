#!/usr/bin/env bash
# The Debian packaging, checked as a maintainer and a user meet it: the
# changelog's version, an installation into a prefix, the source and binary
# packages built by dpkg-buildpackage, lintian, the hardening of the
# program, a second build that must give the same bytes, autopkgtest, and
# an install, run and purge with apt that must leave nothing behind.
#
#   bash debian/prova.sh     (as root: it installs and purges packages)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
t=$(mktemp -d)

# The worked example, byte for byte, from the program at $1.
esempio() { python3 tests/dialogo.py "$1" tests/dialoghi/esempio.in tests/dialoghi/esempio.out; }
# No output at all from groff's and man's checks of the page at $1.
pagina_pulita() {
    local warnings
    warnings=$( (zcat -f "$1" | groff -man -ww -z) 2>&1 && man --warnings -l "$1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; return 1; }
}
# The source tree, without build directories, copied to $1.
sorgenti_in() {
    mkdir -p "$1"
    git ls-files --cached --others --exclude-standard | tar -cf - -T - | tar -xf - -C "$1"
}

# The package's version is the project's.
prefix=$t/prefisso
CXXFLAGS=-Werror cmake -S . -B build-install -DBUILD_TESTING=OFF >/dev/null
versione=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-install/CMakeCache.txt)
[ "$(dpkg-parsechangelog -S Version)" = "$versione" ] ||
    { echo "debian/changelog does not begin with the project's version $versione"; exit 1; }
echo "debian/changelog begins with the project's version, $versione"

# Installed into a prefix that holds a file of someone else's, then
# uninstalled: what the install made goes, that file and its directories
# stay.
mkdir -p "$prefix/share/man"
echo altro >"$prefix/share/man/altro"
cmake --build build-install -j "$jobs"
cmake --install build-install --prefix "$prefix"
esempio "$prefix/bin/schedario"
pagina_pulita "$prefix/share/man/man1/schedario.1"
echo "installed into a prefix: the program and its manual page work"
cmake --build build-install --target uninstall
rimasto=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$rimasto" = "./share ./share/man ./share/man/altro " ] || { echo "left after the uninstall: $rimasto"; exit 1; }
# Once more, with an empty bin/ there before: the second uninstall keeps
# it, since this install did not make it.
mkdir "$prefix/bin"
cmake --install build-install --prefix "$prefix" >/dev/null
cmake --build build-install --target uninstall >/dev/null
rimasto=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$rimasto" = "./bin ./share ./share/man ./share/man/altro " ] || { echo "left after the second uninstall: $rimasto"; exit 1; }
echo "uninstalled, twice: the prefix holds only what it held before"

# The source package, built as a Debian maintainer builds it, in a tree
# that git tracks and that holds what a developer's tree holds beside the
# sources: build directories, the page's node modules, Python's caches.
# None of them goes into the source package, and once built and cleaned
# the tree is as git has it.
sorgenti_in "$t/a/schedario"
cd "$t/a/schedario"
git init -q && git add -A
mkdir -p build/tests build-web tests/web/node_modules/axe-core tests/__pycache__
touch build/tests/test_Vettore build-web/schedario.js tests/web/node_modules/axe-core/axe.min.js \
    tests/__pycache__/dialogo_comune.cpython-311.pyc
prima=$(git status --porcelain --ignored)
DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q ./
dpkg-buildpackage -us -uc -j"$jobs"
debian/rules clean >/dev/null
dopo=$(git status --porcelain --ignored)
[ "$dopo" = "$prima" ] || { echo "the tree differs from git's after the build and debian/rules clean:"; diff <(echo "$prima") <(echo "$dopo"); exit 1; }
echo "debian/rules clean leaves the tree as git has it"
cd - >/dev/null
sorgente=$(ls "$t"/a/schedario_*.tar.xz)
fuori=$(tar -tf "$sorgente" | grep -E '(^|/)(build|build-[^/]*|obj-[^/]*|node_modules|__pycache__)(/|$)' || true)
[ -z "$fuori" ] || { echo "the source package holds build output: $fuori"; exit 1; }
echo "the source package holds no build output: $(tar -tf "$sorgente" | grep -vc '/$') files, $(stat -c %s "$sorgente") bytes"
changes=$(ls "$t"/a/schedario_*.changes)
# Every tag shown, down to the pedantic ones; only an error or a warning fails.
lintian --info --display-info --pedantic --fail-on error,warning "$changes" 2>&1 || { echo "lintian: errors or warnings"; exit 1; }
echo "lintian: no error and no warning on the source and binary packages"

# The packaged program is hardened. readelf's output is read whole first:
# grep -q at the end of a pipe stops reading at its first match, and under
# pipefail the writer's SIGPIPE would then fail the check that matched.
dpkg-deb -x "$t"/a/schedario_*.deb "$t/x"
p=$t/x/usr/bin/schedario
intestazione=$(readelf -W -h "$p")
dinamica=$(readelf -W -d "$p")
segmenti=$(readelf -W -l "$p")
simboli=$(readelf -W --dyn-syms "$p")
grep -q 'Type:.*DYN' <<<"$intestazione" || { echo "not a position-independent executable"; exit 1; }
grep -q 'FLAGS_1.*PIE' <<<"$dinamica" || { echo "no PIE flag"; exit 1; }
grep -q GNU_RELRO <<<"$segmenti" || { echo "no RELRO segment"; exit 1; }
grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dinamica" || { echo "not bound now: RELRO is partial"; exit 1; }
grep -q __stack_chk_fail <<<"$simboli" || { echo "no stack protector"; exit 1; }
echo "readelf: PIE, full RELRO (GNU_RELRO and BIND_NOW), stack protector"

# libschedario-dev ships the reference and the examples that the install
# puts in share/doc/schedario/, in its own documentation directory.
dpkg-deb -x "$t"/a/libschedario-dev_*.deb "$t/xl"
doc=$t/xl/usr/share/doc/libschedario-dev
[ -f "$doc/contenitori.md.gz" ] || [ -f "$doc/contenitori.md" ] || { echo "libschedario-dev: no reference"; exit 1; }
diff <(cd examples && ls *.cpp *.out *.in CMakeLists.txt) <(cd "$doc/examples" && ls) ||
    { echo "libschedario-dev: the examples are not the tree's"; exit 1; }
echo "libschedario-dev: the reference and the examples"

# A second build, from the source package unpacked elsewhere, a day later
# by the clock and under another umask, gives the same bytes. libfaketime
# moves the clock alone, not the files' times. The tests are left out,
# neither built nor run: they ran in the first build, none of them is in a
# package, and libfaketime, preloaded, opens files of its own that take the
# descriptor of a standard output that a test closes.
mkdir -p "$t/b/altrove"
dpkg-source -x "$t"/a/schedario_*.dsc "$t/b/altrove/schedario" >/dev/null
(cd "$t/b/altrove/schedario" && umask 0002 &&
    DEB_BUILD_OPTIONS=nocheck NO_FAKE_STAT=1 faketime -f '+1d' dpkg-buildpackage -us -uc -b -j"$jobs") >"$t/b/build.log" 2>&1 ||
    { tail -20 "$t/b/build.log"; exit 1; }
uguali=1
for deb in "$t"/a/*.deb; do
    if ! cmp -s "$deb" "$t/b/altrove/$(basename "$deb")"; then
        uguali=0
        diffoscope "$deb" "$t/b/altrove/$(basename "$deb")" || true
    fi
done
[ $uguali = 1 ] || { echo "the second build differs"; exit 1; }
echo "reproducible: the second build's $(ls "$t"/a/*.deb | wc -l) .deb files are byte for byte the same"

# The tests of debian/tests, against the installed packages.
autopkgtest "$changes" -- null
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q schedario libschedario-dev >/dev/null

# Installed with apt, run, and purged, leaving nothing behind. Should a
# check fail, the packages go all the same.
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$t"/a/schedario_*.deb "$t"/a/libschedario-dev_*.deb
trap 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -q schedario libschedario-dev >/dev/null 2>&1' EXIT
esempio /usr/bin/schedario
pagina_pulita "$(man -w schedario)"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q schedario libschedario-dev
trap - EXIT
left=$(for deb in "$t"/a/schedario_*.deb "$t"/a/libschedario-dev_*.deb; do dpkg-deb -c "$deb"; done |
    awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' |
    while read -r f; do if [ -e "$f" ]; then echo "$f"; fi; done)
[ -z "$left" ] || { echo "left behind after apt-get purge: $left"; exit 1; }
for d in /usr/share/doc/schedario /usr/share/doc/libschedario-dev /usr/include/schedario /usr/share/cmake/schedario; do
    [ ! -e "$d" ] || { echo "left behind: $d"; exit 1; }
done
echo "the packages install, run and purge cleanly"
rm -rf "$t"
