#!/usr/bin/env bash
# Builds the examples against schedario's containers in each way that a
# program of one's own brings them in, runs each example, and compares what
# it prints with NAME.out. As a subproject, schedario must stay quiet: no
# program, test or tool built, no CTest target, nothing installed, and no
# cache setting of the consumer's; SCHEDARIO_PROGRAMMA=ON brings the
# program and its install back.
#
#   bash examples/prova.sh [WAY...]
#
# The ways: find_package, pkg-config, add_subdirectory, FetchContent (all
# four by default; FetchContent clones this tree's git repository, so it
# needs one).
#
#   SCHEDARIO_PREFISSO  an installed schedario for find_package and pkg-config,
#                       such as /usr; without it, this source tree is built
#                       and installed into a temporary prefix first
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

# Runs the examples built into directory $1, the way $2.
confronta() {
    local e
    for e in "${esempi[@]}"; do
        "$1/$e" >"$t/$e.uscita"
        diff -u "$qui/$e.out" "$t/$e.uscita" || { echo "$2: $e prints something else"; return 1; }
    done
    echo "$2: the ${#esempi[@]} examples build and print what they should"
}

# The prefix of an installed schedario.
prefisso() {
    if [ -n "${SCHEDARIO_PREFISSO:-}" ]; then
        echo "$SCHEDARIO_PREFISSO"
        return
    fi
    if [ ! -d "$t/prefisso" ]; then
        cmake -S "$sorgenti" -B "$t/installa" -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$t/installa" -j "$(nproc)" >/dev/null
        cmake --install "$t/installa" --prefix "$t/prefisso" >/dev/null
    fi
    echo "$t/prefisso"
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
    echo "$modo: schedario built no program or test, added no target, install or cache setting"
}

modo_find_package() {
    cmake -S "$qui" -B "$t/fp" -DSCHEDARIO_DA=find_package -DCMAKE_PREFIX_PATH="$(prefisso)" >/dev/null
    cmake --build "$t/fp" -j "$(nproc)" >/dev/null
    confronta "$t/fp" find_package
}

modo_pkg_config() {
    local p flags e
    p=$(prefisso)
    flags=$(PKG_CONFIG_PATH="$p/share/pkgconfig" pkg-config --cflags schedario-contenitori)
    mkdir -p "$t/pc"
    for e in "${esempi[@]}"; do
        # shellcheck disable=SC2086 # the flags are words
        "${CXX:-g++}" ${CXXFLAGS:-} $flags "$qui/$e.cpp" -o "$t/pc/$e"
    done
    confronta "$t/pc" pkg-config
}

# A consumer that takes schedario in with $1, into $t/$1.
sottoprogetto() {
    # The cache of a consumer without schedario, to compare with.
    [ -d "$t/base" ] || cmake -S "$qui" -B "$t/base" -DSCHEDARIO_DA=nessuno >/dev/null
    cmake -S "$qui" -B "$t/$1" -DSCHEDARIO_DA="$1" -DSCHEDARIO_SORGENTI="$sorgenti" >/dev/null
    cmake --build "$t/$1" -j "$(nproc)" >/dev/null
    confronta "$t/$1" "$1"
    silenzioso "$t/$1" "$1"
}

modo_add_subdirectory() {
    sottoprogetto add_subdirectory
    # Asked for, the program comes back, and so does its install.
    cmake -S "$qui" -B "$t/con-programma" -DSCHEDARIO_DA=add_subdirectory -DSCHEDARIO_SORGENTI="$sorgenti" \
        -DSCHEDARIO_PROGRAMMA=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$t/con-programma" -j "$(nproc)" >/dev/null
    cmake --install "$t/con-programma" --prefix "$t/con-programma-installato" >/dev/null
    [ -x "$t/con-programma/schedario/schedario" ] && [ -x "$t/con-programma-installato/bin/schedario" ] ||
        { echo "add_subdirectory with SCHEDARIO_PROGRAMMA=ON: no program built or installed"; return 1; }
    echo "add_subdirectory with SCHEDARIO_PROGRAMMA=ON: the program is built and installed"
}

modo_FetchContent() {
    git -C "$sorgenti" rev-parse --git-dir >/dev/null 2>&1 ||
        { echo "FetchContent: $sorgenti is not a git repository"; return 1; }
    sottoprogetto FetchContent
}

modi=("$@")
if [ ${#modi[@]} -eq 0 ]; then
    modi=(find_package pkg-config add_subdirectory FetchContent)
fi
for m in "${modi[@]}"; do
    "modo_${m//-/_}"
done
