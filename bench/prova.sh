#!/usr/bin/env bash
# The benchmarks as CI checks them, quickly: they build, bench_aperta as a
# program of one's own builds it (against the library installed alone, at
# -O2 with NDEBUG, beside absl), a short pass of each checks its checksum (a
# wrong one stops the benchmark with an error), and the report scripts run
# once. bench/misura.sh takes the figures.
#
#   bash bench/prova.sh      (needs libbenchmark-dev, libabsl-dev, time and gnuplot-nox)
set -euo pipefail
cd "$(dirname "$0")/.."

CXXFLAGS=-Werror cmake -S . -B build-bench -DSCHEDARIO_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"
rm -rf build-bench/prefisso
cmake -S . -B build-bench/libreria -DSCHEDARIO_PROGRAMMA=OFF >/dev/null
cmake --install build-bench/libreria --prefix build-bench/prefisso >/dev/null
CXXFLAGS=-Werror cmake -S bench/aperta -B build-bench/aperta -DCMAKE_PREFIX_PATH="$PWD/build-bench/prefisso" >/dev/null
cmake --build build-bench/aperta -j "$(nproc)"
build-bench/bench/bench_schedario --benchmark_min_time=0.001 --benchmark_format=json \
    >build-bench/smoke.json 2>/dev/null
build-bench/bench/bench_idiomi --benchmark_min_time=0.001 --benchmark_format=json \
    >build-bench/idiomi.json 2>/dev/null
build-bench/aperta/bench_aperta --benchmark_min_time=0.001 --benchmark_format=json \
    >build-bench/aperta.json 2>/dev/null
for run in build-bench/smoke.json build-bench/idiomi.json build-bench/aperta.json; do
    if grep -q '"error_occurred": true' "$run"; then
        grep '"error_message"' "$run"
        exit 1
    fi
done
echo "benchmarks: every checksum holds"
python3 bench/rapporto.py build-bench/smoke.json build-bench/smoke.png >/dev/null
python3 bench/rapporto_idiomi.py build-bench/idiomi.json >/dev/null
python3 bench/rapporto_aperta.py build-bench/aperta.json >/dev/null
python3 bench/programma.py --runs 1 build-bench/schedario >/dev/null
echo "rapporto.py, rapporto_idiomi.py, rapporto_aperta.py and programma.py: their reports come out"
