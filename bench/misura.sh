#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release), runs them pinned to one
# core when taskset exists, with REPETITIONS repetitions (default 5), then
# the whole program against cat, and prints the figures: nanoseconds per
# operation, their ratios to the standard library's containers, the cost
# of the cell count and of weak hashes, the word counters, TabellaAperta's
# ratios and its searches against the load, and the program's time and
# memory against cat. The runs' JSON and the plot go to
# build-bench/benchmarks.json, build-bench/idiomi.json,
# build-bench/aperta-*.json and build-bench/cerca.png. Each benchmark
# prints its line as it finishes, so the run is never silent for long.
#
#   REPETITIONS=9 bash bench/misura.sh   more repetitions, for steadier medians
#   BENCH_QUICK=1 bash bench/misura.sh   one short pass of everything, under
#                                        30 s: to see it work, not to measure
#
# Needs the Debian packages libbenchmark-dev and time, and gnuplot-nox for
# the plot.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${REPETITIONS:-5}
benchmark=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
runs=$((3 * repetitions))
if [ -n "${BENCH_QUICK:-}" ]; then
    benchmark=(--benchmark_min_time=0.01)
    runs=1
    echo "== a quick pass, under 30 s: its figures are too short to trust" >&2
else
    echo "== about $(((repetitions * 170 + 59) / 60)) minutes in all; BENCH_QUICK=1 makes a pass of under 30 s" >&2
fi

# Says what is starting, and how long the previous step took.
inizio=$SECONDS
passo() {
    [ -z "${prima:-}" ] || echo "   ($prima: $((SECONDS - inizio)) s)" >&2
    prima=$1
    inizio=$SECONDS
    [ -z "$1" ] || echo "== $1" >&2
}

passo "building the benchmarks in build-bench/"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSCHEDARIO_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null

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
"${uno[@]}" build-bench/bench/bench_schedario "${benchmark[@]}" \
    --benchmark_out=build-bench/benchmarks.json --benchmark_out_format=json >&2
passo "the figures, and the plot in build-bench/cerca.png"
python3 bench/rapporto.py build-bench/benchmarks.json build-bench/cerca.png || true
echo
passo "running the cell counts, weak hashes and word counters, $repetitions repetitions"
"${uno[@]}" build-bench/bench/bench_idiomi "${benchmark[@]}" \
    --benchmark_out=build-bench/idiomi.json --benchmark_out_format=json >&2
python3 bench/rapporto_idiomi.py build-bench/idiomi.json
echo
passo "open addressing against the standard library: each pair in a process of its own, its $repetitions repetitions interleaved"
# One process for each pair, so that what a benchmark leaves in the heap
# does not meet the next, and the two sides' repetitions in turn, so that
# the machine's drift meets both alike.
rm -f build-bench/aperta-*.json
k=0
for coppia in 'Aperta_milione<Scansione::lineare>|Mappa_milione' 'Rubrica_aperta<Scansione::lineare>|Rubrica_mappa' \
    'VaEVieni_aperta<Scansione::doppia>|VaEVieni_insieme' 'Memoria_' 'Carico_' 'Rubrica_ascoltata|Rubrica_aperta<Scansione::lineare>'; do
    k=$((k + 1))
    "${uno[@]}" build-bench/bench/bench_aperta "${benchmark[@]}" --benchmark_filter="^BM_($coppia)" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_out=build-bench/aperta-$k.json --benchmark_out_format=json >&2
done
python3 bench/rapporto_aperta.py build-bench/aperta-*.json
echo
passo "timing the whole program against cat, $runs interleaved runs"
"${due[@]}" python3 bench/programma.py --runs "$runs" build-bench/schedario
passo ""
