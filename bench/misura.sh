#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release), runs them pinned to one
# core when taskset exists, with REPETITIONS repetitions (default 5), then
# the whole program against cat, and prints the figures: nanoseconds per
# operation, their ratios to the standard library's containers, the cost
# of the cell count and of weak hashes, the word counters, TabellaAperta's
# ratios to absl::flat_hash_map and std::unordered_map and its searches
# against the load, and the program's time and memory against cat.
# bench_aperta is built as a program of one's own builds it: against the
# library installed alone into build-bench/prefisso, at -O2 with NDEBUG
# (bench/aperta/). The runs' JSON and the plot go to
# build-bench/benchmarks.json, build-bench/idiomi.json,
# build-bench/aperta-*.json (and all of them in build-bench/aperta.json)
# and build-bench/cerca.png. Each benchmark
# prints its line as it finishes, and a step that runs long says every
# 10 s that it still runs, so the run is never silent for long.
#
#   REPETITIONS=9 bash bench/misura.sh   more repetitions, for steadier medians
#   BENCH_QUICK=1 bash bench/misura.sh   one short pass of everything, under
#                                        a minute: to see it work, not to measure
#
# Needs the Debian packages libbenchmark-dev, libabsl-dev and time, and
# gnuplot-nox for the plot.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${REPETITIONS:-5}
benchmark=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
runs=$((3 * repetitions))
if [ -n "${BENCH_QUICK:-}" ]; then
    benchmark=(--benchmark_min_time=0.01)
    runs=1
    echo "== a quick pass, under a minute: its figures are too short to trust" >&2
else
    echo "== about $(((repetitions * 170 + 59) / 60)) minutes in all; BENCH_QUICK=1 makes a pass of about half a minute" >&2
fi

# Says what is starting, and how long the previous step took.
inizio=$SECONDS
passo() {
    [ -z "${prima:-}" ] || echo "   ($prima: $((SECONDS - inizio)) s)" >&2
    prima=$1
    inizio=$SECONDS
    [ -z "$1" ] || echo "== $1" >&2
}

# Runs the command given, and says every 10 s that it still runs.
battito() {
    "$@" &
    local pid=$! s=0
    while kill -0 "$pid" 2>/dev/null; do
        sleep 1
        s=$((s + 1))
        [ $((s % 10)) -ne 0 ] || echo "   ... still running, ${s} s" >&2
    done
    wait "$pid"
}

passo "building the benchmarks in build-bench/, and bench_aperta against the library installed alone"
battito cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSCHEDARIO_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
battito cmake --build build-bench -j "$(nproc)" >/dev/null
rm -rf build-bench/prefisso
battito cmake -S . -B build-bench/libreria -DSCHEDARIO_PROGRAMMA=OFF >/dev/null
battito cmake --install build-bench/libreria --prefix build-bench/prefisso >/dev/null
battito cmake -S bench/aperta -B build-bench/aperta -DCMAKE_PREFIX_PATH="$PWD/build-bench/prefisso" >/dev/null
battito cmake --build build-bench/aperta -j "$(nproc)" >/dev/null

# The last core for the benchmarks, the last two for the program and cat
# with the script that reads their output.
uno=() due=()
if command -v taskset >/dev/null; then
    ultimo=$(($(nproc) - 1))
    uno=(taskset -c "$ultimo")
    [ "$ultimo" -gt 0 ] && due=(taskset -c "$((ultimo - 1)),$ultimo") || due=("${uno[@]}")
fi

passo "running the containers' benchmarks, $repetitions repetitions${uno:+, pinned to core ${uno[2]}}"
# Debian's libbenchmark warns that the library was built as debug: that is
# the library's own code, which times and reports; the code measured is
# built here as Release.
echo "   (a warning that the library was built as DEBUG concerns Debian's libbenchmark, not the code measured)" >&2
battito "${uno[@]}" build-bench/bench/bench_schedario "${benchmark[@]}" \
    --benchmark_out=build-bench/benchmarks.json --benchmark_out_format=json >&2
passo "the figures, and the plot in build-bench/cerca.png"
python3 bench/rapporto.py build-bench/benchmarks.json build-bench/cerca.png || true
echo
passo "running the cell counts, weak hashes and word counters, $repetitions repetitions"
battito "${uno[@]}" build-bench/bench/bench_idiomi "${benchmark[@]}" \
    --benchmark_out=build-bench/idiomi.json --benchmark_out_format=json >&2
python3 bench/rapporto_idiomi.py build-bench/idiomi.json
echo
passo "open addressing against absl and the standard library: each group in a process of its own, its $repetitions repetitions interleaved"
# One process for each group, so that what a benchmark leaves in the heap
# does not meet the next, and the repetitions in turn, so that the
# machine's drift meets every side alike.
rm -f build-bench/aperta-*.json
k=0
for gruppo in 'Milione_' 'Rubrica_(aperta<.*>|absl|std)$' 'Ricambio_' 'Parole_' 'Carico_' \
    'Rubrica_(ascoltata|aperta<Scansione::lineare, HashStd>)$'; do
    k=$((k + 1))
    battito "${uno[@]}" build-bench/aperta/bench_aperta "${benchmark[@]}" --benchmark_filter="^BM_($gruppo)" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_out=build-bench/aperta-$k.json --benchmark_out_format=json >&2
done
python3 bench/rapporto_aperta.py --unisci build-bench/aperta.json build-bench/aperta-*.json
echo
passo "timing the whole program against cat, $runs interleaved runs"
battito "${due[@]}" python3 bench/programma.py --runs "$runs" build-bench/schedario
passo ""
