#!/usr/bin/env bash
# Builds the examples against schedario's containers in each way that a
# program of one's own brings them in, runs each example, and compares what
# it prints with NAME.out. As a subproject, schedario must stay quiet: no
# program, test or tool built, no CTest target, nothing installed, and no
# cache setting of the consumer's; SCHEDARIO_PROGRAMMA=ON brings the
# program and its install back. chiave_const.cpp, which must not compile,
# must fail with the compiler's word on override.
#
#   bash examples/prova.sh [WAY...]
#
# The ways: find_package, pkg-config, add_subdirectory, FetchContent (from
# this tree's git repository, pinned to its commit) and FetchContent-URL
# (from an archive of the tree, as a release's is made); all five by
# default. find_package and pkg-config run the README's own commands for a
# library installed under ~/.local, with HOME in a temporary directory.
#
#   SCHEDARIO_PREFISSO  an installed schedario for find_package and pkg-config,
#                       such as /usr, in place of ~/.local; without it, this
#                       source tree is built and installed with the README's
#                       command first
#   CXX, CXXFLAGS       the compiler and its flags, as CMake takes them
set -euo pipefail
qui=$(cd "$(dirname "$0")" && pwd)
sorgenti=$(dirname "$qui")
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
# The examples: each NAME.cpp beside its NAME.out.
esempi=()
for f in "$qui"/*.out; do
    esempi+=("$(basename "$f" .out)")
done

# Runs the examples built into directory $1, the way $2, each reading
# NAME.in when there is one.
confronta() {
    local e ingresso
    for e in "${esempi[@]}"; do
        ingresso=$qui/$e.in
        [ -f "$ingresso" ] || ingresso=/dev/null
        "$1/$e" <"$ingresso" >"$t/$e.uscita"
        diff -u "$qui/$e.out" "$t/$e.uscita" || { echo "$2: $e prints something else"; return 1; }
    done
    echo "$2: the ${#esempi[@]} examples build and print what they should"
}

# The README's commands for the library under ~/.local, which
# docs/contenitori.md gives too. They run as written, with HOME in the
# temporary directory, or with another prefix in place of ~/.local.
casa=$t/casa
installa='cmake --install build --prefix ~/.local'
con_cmake='cmake -S . -B build -DCMAKE_PREFIX_PATH=$HOME/.local && cmake --build build'
con_pkg_config='g++ $(PKG_CONFIG_PATH=$HOME/.local/share/pkgconfig pkg-config --cflags schedario-contenitori) prog.cpp -o prog'
for c in "$con_cmake" "$con_pkg_config"; do
    for doc in README.md docs/contenitori.md; do
        grep -qxF "    $c" "$sorgenti/$doc" || { echo "$doc no longer gives: $c"; exit 1; }
    done
done
grep -qxF "    $installa" "$sorgenti/README.md" || { echo "README.md no longer gives: $installa"; exit 1; }

# Runs the README's command $2 in directory $1, against the installed
# schedario: the README's ~/.local, installed first, or SCHEDARIO_PREFISSO.
readme() {
    local p=${SCHEDARIO_PREFISSO:-$casa/.local}
    if [ -z "${SCHEDARIO_PREFISSO:-}" ] && [ ! -d "$casa/.local" ]; then
        cmake -S "$sorgenti" -B "$t/build" -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$t/build" -j "$(nproc)" >/dev/null
        (cd "$t" && HOME=$casa bash -c "$installa" >/dev/null)
    fi
    (cd "$1" && HOME=$casa bash -c "${2//\$HOME\/.local/$p}" >/dev/null)
}

chiavi() { sed -n 's/^\([A-Za-z_][A-Za-z0-9_.+-]*\):.*/\1/p' "$1/CMakeCache.txt" | sort; }

# What a consumer's build directory $1, configured the way $2, must not
# hold of schedario's.
silenzioso() {
    local b=$1 modo=$2 trovati
    trovati=$(find "$b" -path "$b/_deps/schedario-src" -prune -o -type f \( -name schedario -o -name 'test_*' \
        -o -name disegna_tabella -o -name bench_schedario -o -name 'schedario.1*' -o -name CTestTestfile.cmake \
        -o -name DartConfiguration.tcl \) -print)
    [ -z "$trovati" ] || { echo "$modo: schedario left these in the build: $trovati"; return 1; }
    trovati=$(cmake --build "$b" --target help | grep -owE 'schedario|test_[A-Za-z]+|disegna_tabella|disegni|pagina|Experimental|Nightly|Continuous' || true)
    [ -z "$trovati" ] || { echo "$modo: schedario added these targets: $trovati"; return 1; }
    # The headers come as <schedario/...> alone, as they do once installed.
    trovati=$(grep -rl "src/include" "$b"/CMakeFiles/*.dir/flags.make || true)
    [ -z "$trovati" ] || { echo "$modo: the headers come by their plain names too: $trovati"; return 1; }
    cmake --install "$b" --prefix "$t/installato-$modo" >/dev/null
    trovati=$(find "$t/installato-$modo" -mindepth 1 2>/dev/null || true)
    [ -z "$trovati" ] || { echo "$modo: the consumer's install got: $trovati"; return 1; }
    # The cache gains only the entries that CMake itself records for a
    # project (its directories, and the version of the first project with
    # one when the top level has none), the option SCHEDARIO_PROGRAMMA, and
    # FetchContent's and git's own when FetchContent is used; the build
    # type stays the consumer's.
    trovati=$(comm -13 <(chiavi "$t/base") <(chiavi "$b") |
        grep -vE '^(schedario_|SCHEDARIO_PROGRAMMA|CMAKE_PROJECT_VERSION|FETCHCONTENT_|GIT_EXECUTABLE(-ADVANCED)?$)' || true)
    [ -z "$trovati" ] || { echo "$modo: schedario set these in the consumer's cache: $trovati"; return 1; }
    grep -qx 'CMAKE_BUILD_TYPE:STRING=' "$b/CMakeCache.txt" || { echo "$modo: the build type changed"; return 1; }
    echo "$modo: schedario built no program or test, added no target, install or cache setting, and only <schedario/...> headers"
}

modo_find_package() {
    cp -r "$qui" "$t/fp"
    readme "$t/fp" "$con_cmake"
    confronta "$t/fp/build" find_package
}

modo_pkg_config() {
    local e c
    mkdir -p "$t/pc"
    for e in "${esempi[@]}"; do
        cp "$qui/$e.cpp" "$t/pc/"
        c=${con_pkg_config/#g++/${CXX:-g++} ${CXXFLAGS:-}}
        readme "$t/pc" "${c//prog/$e}"
    done
    confronta "$t/pc" pkg-config
}

# A consumer that takes schedario in the way $1, into $t/$1, with the
# sources from $2.
sottoprogetto() {
    # The cache of a consumer without schedario, to compare with.
    [ -d "$t/base" ] || cmake -S "$qui" -B "$t/base" -DSCHEDARIO_DA=nessuno >/dev/null
    cmake -S "$qui" -B "$t/$1" -DSCHEDARIO_DA="${1%-URL}" -DSCHEDARIO_SORGENTI="$2" "${@:3}" >/dev/null
    cmake --build "$t/$1" -j "$(nproc)" >/dev/null
    confronta "$t/$1" "$1"
    silenzioso "$t/$1" "$1"
}

modo_add_subdirectory() {
    sottoprogetto add_subdirectory "$sorgenti"
    # Asked for, the program comes back, and so does its install.
    cmake -S "$qui" -B "$t/con-programma" -DSCHEDARIO_DA=add_subdirectory -DSCHEDARIO_SORGENTI="$sorgenti" \
        -DSCHEDARIO_PROGRAMMA=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$t/con-programma" -j "$(nproc)" >/dev/null
    cmake --install "$t/con-programma" --prefix "$t/con-programma-installato" >/dev/null
    [ -x "$t/con-programma/schedario/schedario" ] && [ -x "$t/con-programma-installato/bin/schedario" ] ||
        { echo "add_subdirectory with SCHEDARIO_PROGRAMMA=ON: no program built or installed"; return 1; }
    echo "add_subdirectory with SCHEDARIO_PROGRAMMA=ON: the program is built and installed"
}

# The git repository, pinned to its commit as a release's tag would be.
modo_FetchContent() {
    git -C "$sorgenti" rev-parse --git-dir >/dev/null 2>&1 ||
        { echo "FetchContent: $sorgenti is not a git repository"; return 1; }
    sottoprogetto FetchContent "$sorgenti" -DSCHEDARIO_TAG="$(git -C "$sorgenti" rev-parse HEAD)"
}

# An archive of the tree, made as a release's is.
modo_FetchContent_URL() {
    (cd "$sorgenti" && git ls-files --cached --others --exclude-standard |
        tar -czf "$t/schedario.tar.gz" --transform 's|^|schedario/|' -T -)
    sottoprogetto FetchContent-URL "$t/schedario.tar.gz"
}

# A key class with const operations does not compile, and the compiler
# says why.
chiave_const() {
    local c errori
    mkdir -p "$t/cc"
    cp "$qui/chiave_const.cpp" "$t/cc/"
    c=${con_pkg_config/#g++/${CXX:-g++} ${CXXFLAGS:-}}
    if errori=$(readme "$t/cc" "${c//prog/chiave_const}" 2>&1); then
        echo "chiave_const.cpp compiled, and it must not"
        return 1
    fi
    grep -q "override" <<<"$errori" && grep -q "abstract" <<<"$errori" ||
        { echo "chiave_const.cpp failed otherwise: $errori"; return 1; }
    echo "chiave_const.cpp: does not compile, and the compiler speaks of override and of an abstract type"
}

modi=("$@")
if [ ${#modi[@]} -eq 0 ]; then
    modi=(find_package pkg-config add_subdirectory FetchContent FetchContent-URL)
fi
for m in "${modi[@]}"; do
    "modo_${m//-/_}"
done
chiave_const
