#!/usr/bin/env bash
# Builds and tests both presets: the Windows x64 programs under Wine, and the
# portable code natively with AddressSanitizer and UBSan, then runs the
# libFuzzer targets of the host build for a bounded time. Installs the Debian
# packages it needs first. Exits non-zero on any failure.
set -u
cd "$(dirname "$0")/.."
root=$(pwd)

. scripts/lib/packages.sh
install_missing || { echo "package installation failed" >&2; exit 1; }

# Wine: a prefix of the build's own and one wineserver for the whole run.
export WINEDEBUG=-all
export WINEPREFIX="$root/build/windows/wineprefix"
mkdir -p "$root/build/windows"
wineserver -p
trap 'wineserver -k 2>/dev/null' EXIT
# The first Wine process creates the prefix and starts Wine's own services;
# they must not inherit the test runner's output pipe, or it never closes.
wine cmd /c exit </dev/null >/dev/null 2>&1

status=0
summaries=()

# Runs a libFuzzer target of the host build for a bounded time; any crash,
# leak or timeout fails the run. New inputs go to a corpus in the build tree,
# so that the repository keeps only its small seed corpus.
run_fuzz() {
    local name=$1 seconds=$2
    local exe="build/host/${name}_fuzz"
    local work="build/host/fuzz/$name"
    local log="build/host/fuzz-$name.log"
    echo "== host: fuzz $name for ${seconds}s"
    if [ ! -x "$exe" ]; then
        summaries+=("fuzz $name: not built")
        status=1
        return
    fi
    mkdir -p "$work/corpus" "$work/crashes"
    # The parser's own messages go to standard output; libFuzzer reports on
    # standard error.
    if "$exe" -max_total_time="$seconds" -timeout=10 -dict="fuzz/$name.dict" \
        -artifact_prefix="$work/crashes/" "$work/corpus" "fuzz/corpus/$name" \
        >/dev/null 2>"$log"; then
        summaries+=("fuzz $name: $(grep -E '^Done' "$log" | tail -n 1)")
    else
        tail -n 40 "$log"
        summaries+=("fuzz $name: FAILED (see $log and $work/crashes)")
        status=1
    fi
}

run_preset() {
    local preset=$1
    echo "== $preset: configure and build"
    if ! cmake --preset "$preset" -DBRIDGES_WERROR=ON >"build/$preset-configure.log" 2>&1; then
        cat "build/$preset-configure.log"
        summaries+=("$preset: configure FAILED")
        status=1
        return
    fi
    if ! cmake --build --preset "$preset"; then
        summaries+=("$preset: build FAILED")
        status=1
        return
    fi
    if [ "$preset" = windows ]; then
        # The test programs must be real Windows x64 executables.
        for exe in build/windows/*_tests.exe; do
            x86_64-w64-mingw32-objdump -f "$exe" | grep -q 'file format pei-x86-64' || {
                echo "$exe is not a PE32+ x86-64 executable"
                status=1
            }
        done
    fi
    echo "== $preset: test"
    local log="build/$preset-ctest.log"
    ctest --preset "$preset" 2>&1 | tee "$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    summaries+=("$preset: $(grep -E 'tests passed|tests failed' "$log" | tail -n 1)")
    if [ "$preset" = host ]; then
        run_fuzz option_parser 60
    fi
}

mkdir -p build
run_preset host
run_preset windows

echo "== summary"
printf '%s\n' "${summaries[@]}"
exit $status
