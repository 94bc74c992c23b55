#!/usr/bin/env bash
# The benchmark (not part of CI): what Inbridge's own work costs beside
# starting its two children. hyperfine times, under Wine with one warm
# wineserver, Inbridge.exe converting the sample STEP file through a sample
# installation whose two Inbridge stage scripts do nothing, against
# bench_baseline.exe, which only starts the same two scripts with
# CreateProcessA and waits for each. Prints both medians and their ratio; the
# goal is a ratio of at most 1.05.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/lib/packages.sh
. scripts/lib/wine.sh
. scripts/lib/sample_install.sh

packages+=(hyperfine)
install_missing || { echo "package installation failed" >&2; exit 1; }
start_wine
work=$(mktemp -d)
trap 'stop_wine; rm -rf "$work"' EXIT

mkdir -p build
cmake --preset windows >build/windows-configure.log 2>&1 ||
    { cat build/windows-configure.log; exit 1; }
cmake --build --preset windows --target Inbridge bench_baseline stand_in \
    >build/windows-build.log 2>&1 || { cat build/windows-build.log; exit 1; }

printf '@exit /b 0\r\n' >"$work/noop.cmd"
lay_out_sample_install "$work/inst" "$work/noop.cmd"
cp tests/fixtures/sample.stp "$work/"
QV_INST=$(winepath -w "$work/inst" 2>/dev/null)
export QV_INST QV_NX_VERSION_STRING=2306

cd "$work"
hyperfine --style basic --warmup 5 --runs "${BENCH_RUNS:-40}" --export-csv times.csv \
    -n Inbridge "wine $root/build/windows/Inbridge.exe sample.stp sample.prt" \
    -n baseline "wine $root/build/windows/bench_baseline.exe sample.stp sample.prt"
# Columns: command, mean, stddev, median, user, system, min, max (seconds).
awk -F, 'NR > 1 { median[$1] = $4 }
    END {
        printf "median Inbridge %.1f ms, baseline %.1f ms, ratio %.3f (goal <= 1.05)\n",
            median["Inbridge"] * 1000, median["baseline"] * 1000,
            median["Inbridge"] / median["baseline"]
    }' times.csv
