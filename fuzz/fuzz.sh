#!/usr/bin/env bash
# Fuzzes the program on standard input with AFL++, built with AddressSanitizer
# and UndefinedBehaviorSanitizer, starting from the dialogue inputs.
#
#   FUZZ_SECONDS  how long afl-fuzz runs (default 120)
#   FUZZ_DIR      where the build and the findings go (default build-fuzz)
#
# Fails when afl-fuzz found a crash or a hang. Then replays the queue, whose
# every run must keep to the dialogue's rules: all of it through the
# sanitized build, and a sample through the normal build at build/schedario.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-120}
dir=${FUZZ_DIR:-$root/build-fuzz}

CXX=afl-clang-fast++ cmake -S "$root" -B "$dir/build" -DSCHEDARIO_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir/build" >/dev/null

rm -rf "$dir/seeds" "$dir/out"
mkdir -p "$dir/seeds"
for f in "$root"/tests/dialoghi/*.in; do
    if [ -s "$f" ]; then cp "$f" "$dir/seeds/"; fi  # afl-fuzz refuses empty seeds
done

# Sanitizer findings must end the process with a signal for afl-fuzz to
# count them as crashes. The leak check at exit would more than double the
# time of each run, so the fuzzer runs without it and the queue is checked
# for leaks afterwards.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
afl-fuzz -i "$dir/seeds" -o "$dir/out" -m none -t 2000 -V "$seconds" -- "$dir/build/schedario" >"$dir/afl.log" 2>&1 ||
    { tail -n 30 "$dir/afl.log"; exit 1; }

stats=$dir/out/default/fuzzer_stats
echo "afl-fuzz: $(grep -E '^execs_done' "$stats" | tr -s ' ') executions," \
    "$(grep -E '^corpus_count' "$stats" | tr -s ' ') paths in the queue"
found=0
for kind in crashes hangs; do
    n=$(find "$dir/out/default/$kind" -type f ! -name README.txt | wc -l)
    echo "afl-fuzz: $n $kind"
    if [ "$n" -gt 0 ]; then
        found=1
        find "$dir/out/default/$kind" -type f ! -name README.txt | head -n 5
    fi
done
[ "$found" -eq 0 ] || exit 1

# The whole queue through the sanitized build, leak check on; then a sample
# through the normal build.
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 python3 "$root/tests/riesegui.py" "$dir/build/schedario" "$dir/out/default/queue"
python3 "$root/tests/riesegui.py" "$root/build/schedario" "$dir/out/default/queue" 300
