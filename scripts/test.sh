#!/usr/bin/env bash
# Builds and tests both presets: the Windows x64 programs under Wine, and the
# portable code natively with AddressSanitizer and UBSan. Installs the Debian
# packages it needs first. Exits non-zero on any failure.
set -u
cd "$(dirname "$0")/.."
root=$(pwd)

packages=(cmake ninja-build clang libclang-rt-14-dev g++-mingw-w64-x86-64-posix
          wine wine64 googletest libxml2-utils)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "== installing: ${missing[*]}"
    $sudo apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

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
}

mkdir -p build
run_preset host
run_preset windows

echo "== summary"
printf '%s\n' "${summaries[@]}"
exit $status
