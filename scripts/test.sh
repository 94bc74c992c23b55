#!/usr/bin/env bash
# Builds and tests both presets: the Windows x64 programs under Wine, and the
# portable code natively with AddressSanitizer and UBSan, then runs the
# libFuzzer targets of the host build for a bounded time. Installs the Debian
# packages it needs first. Exits non-zero on any failure.
set -u
cd "$(dirname "$0")/.."
root=$(pwd)

echo "== packages"
. scripts/lib/packages.sh
install_missing || exit 1

echo "== Wine: prefix and persistent server"
. scripts/lib/wine.sh
start_wine || { echo "Wine could not be started" >&2; exit 1; }
trap stop_wine EXIT

status=0
summaries=()
timings=()

# Prints how long a step took since $1 (seconds of this shell).
took() {
    echo "== $2 took $((SECONDS - $1)) s"
    timings+=("$2: $((SECONDS - $1)) s")
}

# The libFuzzer targets of the host build (fuzz/<name>_fuzz.cpp).
fuzz_targets=(option_parser tokenisers env_expand paths utf8)

# Runs one libFuzzer target for a bounded time; any crash, leak or timeout
# fails it. New inputs go to a corpus in the build tree, so that the
# repository keeps only its small seed corpus. The target's own output goes
# nowhere; libFuzzer reports on standard error, into the log.
fuzz_one() {
    local name=$1 seconds=$2
    local work="build/host/fuzz/$name"
    local dict=()
    [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
    mkdir -p "$work/corpus" "$work/crashes"
    "build/host/${name}_fuzz" -max_total_time="$seconds" -timeout=10 "${dict[@]}" \
        -artifact_prefix="$work/crashes/" "$work/corpus" "fuzz/corpus/$name" \
        >/dev/null 2>"build/host/fuzz-$name.log"
}

# Runs every target side by side, then reports each one's runs and rate.
run_fuzz_all() {
    local seconds=$1 name t0=$SECONDS
    local -A pids=()
    for name in "${fuzz_targets[@]}"; do
        if [ ! -x "build/host/${name}_fuzz" ]; then
            summaries+=("fuzz $name: not built")
            status=1
            continue
        fi
        echo "== host: fuzz $name for ${seconds}s"
        fuzz_one "$name" "$seconds" &
        pids[$name]=$!
    done
    for name in "${fuzz_targets[@]}"; do
        [ -n "${pids[$name]:-}" ] || continue
        local log="build/host/fuzz-$name.log"
        if wait "${pids[$name]}"; then
            local done_line runs secs
            done_line=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1)
            runs=$(echo "$done_line" | awk '{print $2}')
            secs=$(echo "$done_line" | awk '{print $5}')
            runs=${runs:-0} secs=${secs:-0}
            summaries+=("fuzz $name: $done_line ($((runs / (secs > 0 ? secs : 1))) runs/s)")
        else
            tail -n 40 "$log"
            summaries+=("fuzz $name: FAILED (see $log and build/host/fuzz/$name/crashes)")
            status=1
        fi
    done
    took "$t0" "host: fuzz (side by side)"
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
        run_fuzz_all 60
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
