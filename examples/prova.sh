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
# The ways: installa (the README's install of the library alone, from a
# fresh clone, with nothing built: what it puts in the prefix; and an
# install before a build, which must stop and write nothing),
# find_package, pkg-config, add_subdirectory, FetchContent (from this
# tree's git repository, pinned to its commit), FetchContent-URL (from an
# archive of the tree) and riferimenti (each command of the README and
# docs/ that names a git ref, and each FetchContent_Declare there, run in
# a fresh clone, which has the branch main and no tag; a commit that
# GIT_TAG pins must hold today's headers and every example, and its own
# examples build there) and avvisi (every example, and a program that
# calls every member of both tables, built with -Wall -Wextra -Werror,
# with and without NDEBUG, by g++ and by clang++, the headers taken as a
# subproject takes them, not as system headers); all of them by
# default. find_package and pkg-config run the README's own commands for a
# library installed under ~/.local, with HOME in a temporary directory,
# and the README's uninstall must then empty it.
#
#   SCHEDARIO_PREFISSO  an installed schedario for find_package and pkg-config,
#                       such as /usr, in place of ~/.local; without it, a
#                       fresh clone of this tree's commit is installed with
#                       the README's command first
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

# The README's commands for the library under ~/.local, taken from it as
# written: each is the indented line that begins as given to dal_readme.
# They run with HOME in the temporary directory, or with another prefix in
# place of ~/.local. docs/contenitori.md must give the two that build a
# program of one's own as the README does.
casa=$t/casa
dal_readme() {
    awk -v p="    $1" 'index($0, p) == 1 { print substr($0, 5); exit }' "$sorgenti/README.md" | grep . ||
        { echo "README.md gives no command that begins: $1" >&2; return 1; }
}
installa=$(dal_readme 'cmake -S . -B build-libreria -DSCHEDARIO_PROGRAMMA=OFF')
disinstalla=$(dal_readme 'cmake --build build-libreria --target uninstall')
con_cmake=$(dal_readme 'cmake -S . -B build -DCMAKE_PREFIX_PATH=')
con_pkg_config=$(dal_readme 'g++ $(PKG_CONFIG_PATH=')
for c in "$con_cmake" "$con_pkg_config"; do
    grep -qxF "    $c" "$sorgenti/docs/contenitori.md" || { echo "docs/contenitori.md does not give, as the README does: $c"; exit 1; }
done

# A fresh clone of this tree's commit into directory $1, as a clone of the
# published repository is: the branch main, and no tag. Its origin is a
# bare repository of its own, $1.git, which takes what the clone pushes.
clona() {
    git -C "$sorgenti" rev-parse --git-dir >/dev/null 2>&1 || { echo "$sorgenti is not a git repository"; return 1; }
    git init -q --bare --initial-branch=main "$1.git"
    git -C "$sorgenti" push -q "$1.git" HEAD:refs/heads/main
    git clone -q "$1.git" "$1"
}

# Runs the README's command $2 in directory $1, against the installed
# schedario: the README's ~/.local, where the README's install of the
# library alone puts it first from a fresh clone, or SCHEDARIO_PREFISSO.
readme() {
    libreria
    (cd "$1" && HOME=$casa bash -c "${2//\$HOME\/.local/${SCHEDARIO_PREFISSO:-$casa/.local}}" >/dev/null)
}
libreria() {
    if [ -z "${SCHEDARIO_PREFISSO:-}" ] && [ ! -d "$casa/.local" ]; then
        [ -d "$t/clone" ] || clona "$t/clone"
        (cd "$t/clone" && HOME=$casa bash -c "$installa" >/dev/null)
    fi
}

# The library alone, installed by the README's command from a fresh clone
# with nothing built: the headers of src/include/, the CMake package, the
# pkg-config file, and in share/doc/schedario/ the reference and the
# examples as they are in the tree. Configured in full but not built, the
# install stops, says to build first, and leaves no prefix behind.
modo_installa() {
    local p=$casa/.local d=$casa/.local/share/doc/schedario f uscita
    [ -z "${SCHEDARIO_PREFISSO:-}" ] || { echo "install: not with SCHEDARIO_PREFISSO"; return 1; }
    libreria
    diff <(cd "$t/clone/src/include" && ls) <(cd "$p/include/schedario" && ls) ||
        { echo "install: the headers installed are not those of src/include/"; return 1; }
    [ -f "$p/share/cmake/schedario/schedarioConfig.cmake" ] && [ -f "$p/share/pkgconfig/schedario-contenitori.pc" ] ||
        { echo "install: no CMake package or no pkg-config file"; return 1; }
    cmp "$t/clone/docs/contenitori.md" "$d/contenitori.md" || { echo "install: no reference"; return 1; }
    diff <(cd "$t/clone/examples" && ls *.cpp *.out *.in CMakeLists.txt) <(cd "$d/examples" && ls) ||
        { echo "install: the examples installed are not the tree's"; return 1; }
    for f in "$d"/examples/*; do
        cmp "$f" "$t/clone/examples/$(basename "$f")" || { echo "install: $f differs from the tree's"; return 1; }
    done
    echo "install: the library alone installs from a fresh clone with nothing built, with the reference and the examples"

    # Its build directory builds no program and runs no test: asked for
    # either, it fails and says why.
    if uscita=$(cd "$t/clone" && cmake --build build-libreria --target schedario 2>&1); then
        echo "the library's build directory built a program"; return 1
    fi
    grep -q "SCHEDARIO_PROGRAMMA=OFF" <<<"$uscita" || { echo "the library's build directory failed otherwise: $uscita"; return 1; }
    if uscita=$(cd "$t/clone" && ctest --test-dir build-libreria --output-on-failure 2>&1); then
        echo "the library's build directory passed tests"; return 1
    fi
    grep -q "SCHEDARIO_PROGRAMMA=OFF" <<<"$uscita" || { echo "the library's tests failed otherwise: $uscita"; return 1; }
    echo "install: the library's build directory, asked for the program or its tests, says that it holds the library alone"

    (cd "$t/clone" && cmake -S . -B build-pieno -DBUILD_TESTING=OFF >/dev/null)
    if uscita=$(cd "$t/clone" && cmake --install build-pieno --prefix "$t/prima" 2>&1); then
        echo "install before the build: it did not fail"; return 1
    fi
    grep -q "build it first" <<<"$uscita" || { echo "install before the build failed otherwise: $uscita"; return 1; }
    [ ! -e "$t/prima" ] || { echo "install before the build left: $(find "$t/prima")"; return 1; }
    echo "install before the build: it stops, says to build first, and leaves nothing in the prefix"
}

# The uninstall of the library alone, once every way has used it, empties
# ~/.local: the install made it.
disinstalla() {
    [ -z "${SCHEDARIO_PREFISSO:-}" ] && [ -d "$casa/.local" ] || return 0
    (cd "$t/clone" && HOME=$casa bash -c "$disinstalla" >/dev/null)
    [ ! -e "$casa/.local" ] || { echo "uninstall: left $(find "$casa/.local")"; return 1; }
    echo "uninstall: the README's command empties the prefix"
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
    local uscita
    uscita=$(cmake -S "$qui" -B "$t/$1" -DSCHEDARIO_DA="${1%-URL}" -DSCHEDARIO_SORGENTI="$2" "${@:3}" 2>&1)
    ! grep -q "CMake Warning" <<<"$uscita" || { echo "$1: configuring warns: $uscita"; return 1; }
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

# The commands of the Markdown file $1 that name a git ref, one a line, in
# their order: each indented block with a line that runs git, whole, and
# each `git ...` of the text.
comandi_git() {
    awk '
        /^```/ { recinto = !recinto; next }
        recinto { next }
        /^    / && (prima == "" || blocco != "") {
            blocco = blocco substr($0, 5) "\n"
            if ($0 ~ /^    git /) con_git = 1
            prima = $0
            next
        }
        {
            if (con_git) printf "%s", blocco
            blocco = ""; con_git = 0; prima = $0
            riga = $0
            while (match(riga, /`git [^`]*`/)) {
                print substr(riga, RSTART + 1, RLENGTH - 2)
                riga = substr(riga, RSTART + RLENGTH)
            }
        }
        END { if (con_git) printf "%s", blocco }' "$1"
}

# The FetchContent_Declare lines of the cmake blocks of the Markdown file $1.
dichiarazioni() { awk '/^```/ { cmake = /^```cmake/; next } cmake && /^FetchContent_Declare\(/' "$1"; }

# The commit $3 that a FetchContent_Declare of $1 pins, in the clone $2:
# it must hold every header that contenitori.h lists, as they are today,
# and every example of this tree, and its own examples, fetched at that
# commit, must build and print what they should.
fissato() {
    local doc=$1 clone=$2 pin=$3 h e f ingresso mancano=() n=0
    for h in contenitori.h $(sed -n 's/^#include "\(.*\)"$/\1/p' "$sorgenti/src/include/contenitori.h"); do
        git -C "$clone" cat-file -e "$pin:src/include/$h" 2>/dev/null || mancano+=("src/include/$h")
    done
    for e in "${esempi[@]}"; do
        git -C "$clone" cat-file -e "$pin:examples/$e.cpp" 2>/dev/null || mancano+=("examples/$e.cpp")
    done
    [ ${#mancano[@]} -eq 0 ] ||
        { echo "$doc: the commit that GIT_TAG pins, $pin, has no ${mancano[*]}: move the pin (docs/rilascio.md)"; return 1; }
    git -C "$clone" diff --quiet "$pin" HEAD -- src/include ||
        { echo "$doc: the headers at the commit that GIT_TAG pins, $pin, are not today's: move the pin (docs/rilascio.md)"; return 1; }
    rm -rf "$t/fissato" && mkdir "$t/fissato"
    git -C "$clone" archive "$pin" examples | tar -xf - -C "$t/fissato"
    cmake -S "$t/fissato/examples" -B "$t/fissato/build" -DSCHEDARIO_DA=FetchContent \
        -DSCHEDARIO_SORGENTI="file://$clone.git" -DSCHEDARIO_TAG="$pin" >/dev/null
    cmake --build "$t/fissato/build" -j "$(nproc)" >/dev/null
    for f in "$t/fissato/examples"/*.out; do
        e=$(basename "$f" .out)
        ingresso=$t/fissato/examples/$e.in
        [ -f "$ingresso" ] || ingresso=/dev/null
        "$t/fissato/build/$e" <"$ingresso" | diff -u "$f" - || { echo "$doc: at $pin, $e prints something else"; return 1; }
        n=$((n + 1))
    done
    echo "$doc: the commit that GIT_TAG pins has every header and example; its $n examples build and print what they should"
}

# Each command of the README and docs/ that names a git ref, run as
# written in a fresh clone, a file's commands one after the other in one
# shell. Then each FetchContent_Declare of theirs, in a project of its own,
# with the clone in place of example.org's repository and /path/to, and
# the archive that the commands made in place of example.org's, with its
# hash: it must configure without a warning, fetch and build.
modo_riferimenti() {
    local doc n=0 c=0 clone script dich hash archivio uscita pin
    # The CMake that the examples ask for, older than the policies of
    # FetchContent's archives.
    local minimo
    minimo=$(grep '^cmake_minimum_required' "$qui/CMakeLists.txt")
    cat >"$t/prova.cpp" <<'FINE'
#include <schedario/contenitori.h>
int main() {
    Vettore<int> v(1, 3);
    v[2] = 5;
    return v[2] == 5 ? 0 : 1;
}
FINE
    for doc in README.md docs/*.md; do
        [ -n "$(comandi_git "$sorgenti/$doc")$(dichiarazioni "$sorgenti/$doc")" ] || continue
        n=$((n + 1))
        clone=$t/rif$n
        clona "$clone"
        script=$t/rif$n.sh
        { echo 'set -eo pipefail'
          echo "trap 'echo \"$doc: this command failed: \$BASH_COMMAND\"' ERR"
          comandi_git "$sorgenti/$doc"; } >"$script"
        c=$((c + $(comandi_git "$sorgenti/$doc" | wc -l)))
        (cd "$clone" && GIT_AUTHOR_NAME=prova GIT_AUTHOR_EMAIL=prova@example.org GIT_COMMITTER_NAME=prova \
            GIT_COMMITTER_EMAIL=prova@example.org bash "$script") >"$t/rif$n.log" 2>&1 || { cat "$t/rif$n.log"; return 1; }
        while IFS= read -r dich; do
            c=$((c + 1))
            archivio=$(sed -n 's|.*URL https://example.org/\([^ ]*\).*|\1|p' <<<"$dich")
            if [ -n "$archivio" ]; then
                [ -f "$clone/$archivio" ] || { echo "$doc: $archivio, which $dich fetches, was not made by its commands"; return 1; }
                hash=$(sha256sum "$clone/$archivio" | cut -d' ' -f1)
                dich=${dich//https:\/\/example.org\/$archivio/$clone\/$archivio}
                dich=${dich//SHA256=.../SHA256=$hash}
            fi
            dich=${dich//https:\/\/example.org\/schedario.git/file:\/\/$clone.git}
            dich=${dich//\/path\/to\/schedario/$clone}
            rm -rf "$t/consumatore" && mkdir "$t/consumatore" && cp "$t/prova.cpp" "$t/consumatore/"
            printf '%s\n' "$minimo" 'project(consumatore LANGUAGES CXX)' \
                'include(FetchContent)' "$dich" 'FetchContent_MakeAvailable(schedario)' \
                'add_executable(prova prova.cpp)' 'target_link_libraries(prova PRIVATE schedario::contenitori)' \
                >"$t/consumatore/CMakeLists.txt"
            uscita=$(cmake -S "$t/consumatore" -B "$t/consumatore/build" 2>&1) &&
                cmake --build "$t/consumatore/build" >/dev/null && "$t/consumatore/build/prova" ||
                { echo "$doc: $dich fails: $uscita"; return 1; }
            ! grep -q "CMake Warning" <<<"$uscita" || { echo "$doc: $dich warns: $uscita"; return 1; }
            pin=$(sed -n 's/.*GIT_TAG \([0-9a-f]\{40\}\).*/\1/p' <<<"$dich")
            [ -z "$pin" ] || fissato "$doc" "$clone" "$pin"
        done < <(dichiarazioni "$sorgenti/$doc")
    done
    [ $c -gt 0 ] || { echo "refs: the README and docs/ give no command that names a git ref"; return 1; }
    echo "refs: the $c commands of the README and docs/ that name a git ref or fetch schedario work in a fresh clone"
}

# Every example, and a program that calls every member of both tables,
# compiled by g++ and by clang++ with -Wall -Wextra -Werror, at -O2 with
# NDEBUG and at -O0 without: the headers come by -I, as add_subdirectory
# and FetchContent give them, so that nothing of theirs is hushed as a
# system header's would be.
modo_avvisi() {
    local cxx ndebug e n=0
    mkdir -p "$t/avvisi/schedario"
    cp "$sorgenti"/src/include/*.h "$t/avvisi/schedario/"
    cat >"$t/avvisi/entrambe.cpp" <<'FINE'
#include <schedario/contenitori.h>

class Chiave final : public ChiaveHash<card> {
public:
    card hash(const card& v) override { return v; }
    bool equivalenti(const card& a, const card& b) override { return a == b; }
};

int main() {
    Chiave chiave;
    TabellaHash<card> catene(7, chiave);
    card v = 3;
    catene.ins(v);
    int somma = catene.cella(v) + (catene.cerca(v) ? 1 : 0) + (catene.canc(v) ? 1 : 0);
    for (int i = 1; i <= static_cast<int>(catene.nCelle()); i++) {
        somma += cellaDi(catene, i).getTesta() != nullptr ? 1 : 0;
    }
    catene.svuota();
    TabellaAperta<card, Silenzio<card>, Chiave> aperta(7, chiave, Scansione::doppia);
    aperta.crescita(!aperta.crescita());
    card w = 4;
    somma += aperta.ins(w) == Inserimento::fatto ? 1 : 0;
    somma += aperta.aggiungi(card{5}) ? 1 : 0;
    somma += aperta.aggiungi(v).valore != nullptr ? 1 : 0;
    somma += aperta.trova(w) != nullptr ? 1 : 0;
    somma += aperta.cerca(w) ? 1 : 0;
    somma += aperta.canc(w) ? 1 : 0;
    somma += aperta.ridimensiona(11) && aperta.riserva(20) ? 1 : 0;
    somma += aperta.sonda(w, 2) + aperta.posto(w, 1) + static_cast<int>(aperta.lapidi() + aperta.n());
    somma += static_cast<int>(TabellaAperta<card>::postiPer(10, aperta.scansione()));
    for (const card x : aperta) {
        somma += static_cast<int>(x);
    }
    for (int i = 1; i <= static_cast<int>(aperta.nCelle()); i++) {
        somma += aperta.stato(i) == StatoPosto::pieno ? static_cast<int>(aperta.valore(i)) : 0;
    }
    aperta.svuota();
    return somma > 0 ? 0 : 1;
}
FINE
    for cxx in g++ clang++; do
        command -v "$cxx" >/dev/null || { echo "avvisi: no $cxx"; return 1; }
        for ndebug in "-O2 -DNDEBUG" "-O0"; do
            for e in "${esempi[@]/#/$qui/}" "$t/avvisi/entrambe"; do
                # shellcheck disable=SC2086 # the flags, a word each
                "$cxx" -Wall -Wextra -Werror $ndebug -I"$t/avvisi" -c "$e.cpp" -o "$t/avvisi/uno.o" ||
                    { echo "avvisi: $cxx $ndebug warns on $(basename "$e.cpp")"; return 1; }
                n=$((n + 1))
            done
        done
    done
    echo "avvisi: the $((n / 4)) programs compile with -Wall -Wextra -Werror, with and without NDEBUG, by g++ and clang++"
}

modi=("$@")
if [ ${#modi[@]} -eq 0 ]; then
    modi=(installa find_package pkg-config add_subdirectory FetchContent FetchContent-URL riferimenti avvisi)
fi
for m in "${modi[@]}"; do
    "modo_${m//-/_}"
done
chiave_const
disinstalla
