#!/usr/bin/env bash
# Runs the three fuzzers side by side, each for FUZZ_SECONDS, and fails on
# any finding:
# - AFL++ on the program's standard input, built with AddressSanitizer and
#   UndefinedBehaviorSanitizer, starting from the dialogue inputs and the
#   corpus kept in fuzz/corpus/programma. Its queue is then replayed, and
#   every run must keep to the dialogue's rules: all of it through the
#   sanitized build with the leak check on, and a sample through a normal
#   build.
# - libFuzzer, under the same sanitizers, on the containers' operations
#   (contenitori.cpp), each input's steps checked against the models, and
#   on the story of a run (racconta.cpp), each input's story checked
#   against the program's run, starting from the corpora kept in
#   fuzz/corpus/contenitori and fuzz/corpus/racconta.
#
# A finding (a crash, a hang, or a run that breaks the dialogue's rules)
# is copied into FUZZ_DIR/trovati/ under the name of its fuzzer.
# Once its fault is mended, copying it into fuzz/corpus/ of the same name
# makes it a test that ctest replays on every build.
#
#   bash fuzz/fuzz.sh          the fuzzers, from the kept corpora
#   bash fuzz/fuzz.sh tieni    after a run: keep what it learned, merging
#                              its corpora into fuzz/corpus/, minimised
#
#   FUZZ_SECONDS  how long each fuzzer runs (default 120)
#   FUZZ_DIR      where the builds, the corpora and the findings go
#                 (default build-fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
libfuzzer=(contenitori racconta)
seconds=${FUZZ_SECONDS:-120}
dir=${FUZZ_DIR:-$root/build-fuzz}
kept=$root/fuzz/corpus
found=$dir/trovati

# Names each file of directory $1 after the SHA-1 of its bytes: a kept
# input's name says nothing but which input it is.
per_contenuto() {
    local f h
    for f in "$1"/*; do
        [ -f "$f" ] || continue
        h=$(sha1sum <"$f" | cut -c1-40)
        [ "$f" = "$1/$h" ] || mv -f "$f" "$1/$h"
    done
}

if [ "${1:-}" = tieni ]; then
    [ -d "$dir/corpus" ] && [ -d "$dir/out/default/queue" ] || { echo "no fuzz run in $dir to keep"; exit 1; }
    rm -rf "$dir/tieni" && mkdir -p "$dir/tieni/tutti"
    # The fewest inputs that cover all that the kept corpus and the run's
    # cover, for each fuzzer.
    for f in "${libfuzzer[@]}"; do
        mkdir "$dir/tieni/$f"
        "$dir/libfuzzer/fuzz/fuzz_$f" -set_cover_merge=1 "$dir/tieni/$f" "$kept/$f" "$dir/corpus/$f" \
            >"$dir/tieni/merge-$f.log" 2>&1
    done
    find "$kept/programma" "$dir/out/default/queue" -maxdepth 1 -type f -exec cp -t "$dir/tieni/tutti" {} +
    afl-cmin -i "$dir/tieni/tutti" -o "$dir/tieni/programma" -m none -t 2000 -- "$dir/afl/schedario" \
        >"$dir/tieni/cmin.log" 2>&1
    for c in "${libfuzzer[@]}" programma; do
        per_contenuto "$dir/tieni/$c"
        rm -rf "${kept:?}/$c" && mv "$dir/tieni/$c" "$kept/$c"
        echo "fuzz/corpus/$c: $(find "$kept/$c" -type f | wc -l) inputs, $(cat "$kept/$c"/* | wc -c) bytes"
    done
    exit 0
fi

CXX=afl-clang-fast++ cmake -S "$root" -B "$dir/afl" -DSCHEDARIO_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir/afl" --target schedario >/dev/null
CXX=clang++ cmake -S "$root" -B "$dir/libfuzzer" -DSCHEDARIO_SANITIZE=ON -DSCHEDARIO_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir/libfuzzer" --target "${libfuzzer[@]/#/fuzz_}" -j "$(nproc)" >/dev/null
cmake -S "$root" -B "$dir/normale" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir/normale" --target schedario >/dev/null

rm -rf "$dir/seeds" "$dir/out" "$dir/corpus" "$found"
mkdir -p "$dir/seeds" "$found/programma"
for f in "$root"/tests/dialoghi/*.in "$kept"/programma/*; do
    if [ -s "$f" ]; then cp "$f" "$dir/seeds/"; fi  # afl-fuzz refuses empty seeds
done

# The libFuzzer fuzzers, in the background. New inputs go to the run's own
# corpus, the first directory; the kept one is only read. Each stops at its
# first finding, with a non-zero status, and leaves the input in trovati/.
declare -A pid
for f in "${libfuzzer[@]}"; do
    mkdir -p "$dir/corpus/$f" "$found/$f"
    "$dir/libfuzzer/fuzz/fuzz_$f" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$found/$f/" "$dir/corpus/$f" "$kept/$f" >"$dir/libfuzzer-$f.log" 2>&1 &
    pid[$f]=$!
done

# Sanitizer findings must end the process with a signal for afl-fuzz to
# count them as crashes. The leak check at exit would more than double the
# time of each run, so the fuzzer runs without it and the queue is checked
# for leaks afterwards.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
afl=0
afl-fuzz -i "$dir/seeds" -o "$dir/out" -m none -t 2000 -V "$seconds" -- "$dir/afl/schedario" >"$dir/afl.log" 2>&1 ||
    afl=$?
unset ASAN_OPTIONS UBSAN_OPTIONS

bad=0
if [ "$afl" -ne 0 ]; then
    tail -n 30 "$dir/afl.log"
    bad=1
fi
stats=$dir/out/default/fuzzer_stats
if [ -f "$stats" ]; then
    echo "afl-fuzz: $(grep -E '^execs_done' "$stats" | tr -s ' ') executions," \
        "$(grep -E '^corpus_count' "$stats" | tr -s ' ') paths in the queue"
    for kind in crashes hangs; do
        n=$(find "$dir/out/default/$kind" -type f ! -name README.txt | wc -l)
        echo "afl-fuzz: $n $kind"
        if [ "$n" -gt 0 ]; then
            bad=1
            find "$dir/out/default/$kind" -type f ! -name README.txt -exec cp {} "$found/programma/" \;
        fi
    done
fi
for f in "${libfuzzer[@]}"; do
    rc=0
    wait "${pid[$f]}" || rc=$?
    echo "libfuzzer on $f: $(grep -E '^stat::number_of_executed_units' "$dir/libfuzzer-$f.log" | awk '{print $2}')" \
        "executions, $(find "$dir/corpus/$f" -type f | wc -l) new inputs in the run's corpus," \
        "$(find "$found/$f" -type f | wc -l) findings"
    if [ "$rc" -ne 0 ]; then
        grep -v '^#' "$dir/libfuzzer-$f.log" | tail -n 30
        bad=1
    fi
done

# The whole AFL queue through the sanitized build, leak check on; then a
# sample through the normal build.
if [ "$bad" -eq 0 ]; then
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 python3 "$root/tests/riesegui.py" --trovati "$found/programma" \
        "$dir/afl/schedario" "$dir/out/default/queue" || bad=1
    python3 "$root/tests/riesegui.py" --campione 300 --trovati "$found/programma" \
        "$dir/normale/schedario" "$dir/out/default/queue" || bad=1
fi
if [ "$bad" -ne 0 ]; then
    per_contenuto "$found/programma"
    echo "the findings are in $found: once the fault is mended, copy each into fuzz/corpus/ of the same name"
    exit 1
fi
echo "nothing found; bash fuzz/fuzz.sh tieni keeps what this run learned in fuzz/corpus/"
