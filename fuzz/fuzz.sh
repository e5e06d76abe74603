#!/usr/bin/env bash
# Runs the two fuzzers side by side, each for FUZZ_SECONDS, and fails on any
# finding:
# - AFL++ on the program's standard input, built with AddressSanitizer and
#   UndefinedBehaviorSanitizer, starting from the dialogue inputs. Its
#   queue is then replayed, and every run must keep to the dialogue's
#   rules: all of it through the sanitized build with the leak check on,
#   and a sample through a normal build.
# - libFuzzer on the containers' operations (contenitori.cpp), under the
#   same sanitizers, each input's steps checked against standard containers.
#
#   FUZZ_SECONDS  how long each fuzzer runs (default 120)
#   FUZZ_DIR      where the builds and the findings go (default build-fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-120}
dir=${FUZZ_DIR:-$root/build-fuzz}

CXX=afl-clang-fast++ cmake -S "$root" -B "$dir/afl" -DSCHEDARIO_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir/afl" --target schedario >/dev/null
CXX=clang++ cmake -S "$root" -B "$dir/libfuzzer" -DSCHEDARIO_SANITIZE=ON -DSCHEDARIO_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir/libfuzzer" --target fuzz_contenitori >/dev/null
cmake -S "$root" -B "$dir/normale" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir/normale" --target schedario >/dev/null

rm -rf "$dir/seeds" "$dir/out" "$dir/corpus" "$dir/crashes"
mkdir -p "$dir/seeds" "$dir/corpus" "$dir/crashes"
for f in "$root"/tests/dialoghi/*.in; do
    if [ -s "$f" ]; then cp "$f" "$dir/seeds/"; fi  # afl-fuzz refuses empty seeds
done

# The container fuzzer, in the background. It stops at its first finding,
# with a non-zero status, and leaves the input in crashes/.
"$dir/libfuzzer/fuzz/fuzz_contenitori" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/crashes/" "$dir/corpus" >"$dir/libfuzzer.log" 2>&1 &
libfuzzer=$!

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
wait "$libfuzzer" && libfuzzer=0 || libfuzzer=$?

found=0
if [ "$afl" -ne 0 ]; then
    tail -n 30 "$dir/afl.log"
    found=1
fi
stats=$dir/out/default/fuzzer_stats
if [ -f "$stats" ]; then
    echo "afl-fuzz: $(grep -E '^execs_done' "$stats" | tr -s ' ') executions," \
        "$(grep -E '^corpus_count' "$stats" | tr -s ' ') paths in the queue"
    for kind in crashes hangs; do
        n=$(find "$dir/out/default/$kind" -type f ! -name README.txt | wc -l)
        echo "afl-fuzz: $n $kind"
        if [ "$n" -gt 0 ]; then
            found=1
            find "$dir/out/default/$kind" -type f ! -name README.txt | head -n 5
        fi
    done
fi
echo "libfuzzer: $(grep -E '^stat::number_of_executed_units' "$dir/libfuzzer.log" | awk '{print $2}') executions," \
    "$(find "$dir/corpus" -type f | wc -l) inputs in the corpus," \
    "$(find "$dir/crashes" -type f | wc -l) findings"
if [ "$libfuzzer" -ne 0 ]; then
    grep -v '^#' "$dir/libfuzzer.log" | tail -n 30
    found=1
fi
[ "$found" -eq 0 ] || exit 1

# The whole AFL queue through the sanitized build, leak check on; then a
# sample through the normal build.
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 python3 "$root/tests/riesegui.py" "$dir/afl/schedario" "$dir/out/default/queue"
python3 "$root/tests/riesegui.py" "$dir/normale/schedario" "$dir/out/default/queue" 300
