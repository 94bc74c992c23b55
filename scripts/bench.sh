#!/usr/bin/env bash
# The benchmark (not part of CI): what Inbridge's own work costs beside
# starting its two children. hyperfine times, under Wine with one warm
# wineserver, Inbridge.exe converting the sample STEP file through a sample
# installation whose stage scripts do nothing, against bench_baseline.exe,
# which only starts the same two scripts with CreateProcessA and waits for
# each. Both run without their debug information, as a shipped build would
# (Wine's loader copies those sections too), and with their console read
# through a pipe, as a caller reads it (under Wine, writes to /dev/null cost
# far more than writes to a pipe). Prints both medians and their ratio; the
# goal is a ratio of at most 1.05. BENCH_RUNS sets the number of timed runs
# of each (60).
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/lib/sample_install.sh

packages+=(hyperfine)
mkdir -p build
printf '@exit /b 0\r\n' >build/noop.cmd
prepare_sample_run "$root/build/noop.cmd"

cd "$work"
for exe in Inbridge bench_baseline; do
    x86_64-w64-mingw32-strip -o "$exe.exe" "$root/build/windows/$exe.exe"
done
without_aslr hyperfine --style basic --output=pipe --warmup 5 --runs "${BENCH_RUNS:-60}" \
    --export-csv times.csv \
    -n Inbridge "wine Inbridge.exe sample.stp sample.prt" \
    -n baseline "wine bench_baseline.exe sample.stp sample.prt"
# Columns: command, mean, stddev, median, user, system, min, max (seconds).
awk -F, 'NR > 1 { median[$1] = $4 }
    END {
        printf "median Inbridge %.1f ms, baseline %.1f ms, ratio %.3f (goal <= 1.05)\n",
            median["Inbridge"] * 1000, median["baseline"] * 1000,
            median["Inbridge"] / median["baseline"]
    }' times.csv
