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

. scripts/lib/wine.sh
start_wine || exit 1
trap stop_wine EXIT

status=0
summaries=()
timings=()

# Prints how long a step took since $1 (seconds of this shell).
took() {
    echo "== $2 took $((SECONDS - $1)) s"
    timings+=("$2: $((SECONDS - $1)) s")
}

# Runs a libFuzzer target of the host build for a bounded time; any crash,
# leak or timeout fails the run. New inputs go to a corpus in the build tree,
# so that the repository keeps only its small seed corpus.
run_fuzz() {
    local name=$1 seconds=$2 t0=$SECONDS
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
    took "$t0" "host: fuzz $name"
}

# Runs the tests of one preset and adds CTest's summary line.
run_ctest() {
    local preset=$1 label=$2 t0=$SECONDS
    echo "== $label"
    local log="build/$preset-ctest.log"
    ctest --preset "$preset" 2>&1 | tee "$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    summaries+=("$label: $(grep -E 'tests passed|tests failed' "$log" | tail -n 1)")
    took "$t0" "$label"
}

run_preset() {
    local preset=$1 t0=$SECONDS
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
    took "$t0" "$preset: build"
    if [ "$preset" = windows ]; then
        # The test programs must be real Windows x64 executables.
        for exe in build/windows/*_tests.exe; do
            x86_64-w64-mingw32-objdump -f "$exe" | grep -q 'file format pei-x86-64' || {
                echo "$exe is not a PE32+ x86-64 executable"
                status=1
            }
        done
    fi
    run_ctest "$preset" "$preset: test"
    # A check of the Wine set-up: the Windows tests run again after a long
    # idle spell, which must neither hang nor fail.
    if [ "$preset" = windows ] && [ -n "${BRIDGES_IDLE_RETEST:-}" ]; then
        echo "== windows: idle for $BRIDGES_IDLE_RETEST s"
        sleep "$BRIDGES_IDLE_RETEST"
        run_ctest windows "windows: test after ${BRIDGES_IDLE_RETEST} s idle"
    fi
    if [ "$preset" = host ]; then
        run_fuzz option_parser 60
    fi
}

mkdir -p build
run_preset host
run_preset windows

echo "== summary"
printf '%s\n' "${summaries[@]}"
echo "== timings"
printf '%s\n' "${timings[@]}"
exit $status
