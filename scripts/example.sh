#!/usr/bin/env bash
# The example: converts the sample STEP file that the project ships
# (tests/fixtures/sample.stp) into an NX part with Inbridge.exe under Wine,
# through a sample installation of stand-in sub-converters laid out in a fresh
# temporary folder. Shows the command, the console, the progress file and the
# exit code. Installs the Debian packages it needs and builds the windows
# preset first.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/lib/packages.sh
. scripts/lib/wine.sh
. scripts/lib/sample_install.sh

install_missing || { echo "package installation failed" >&2; exit 1; }
start_wine
work=$(mktemp -d)
trap 'stop_wine; rm -rf "$work"' EXIT

echo "== building the windows preset"
mkdir -p build
cmake --preset windows >build/windows-configure.log 2>&1 ||
    { cat build/windows-configure.log; exit 1; }
cmake --build --preset windows >build/windows-build.log 2>&1 ||
    { cat build/windows-build.log; exit 1; }

lay_out_sample_install "$work/inst" tests/fixtures/stage.cmd
cp tests/fixtures/sample.stp "$work/"
QV_INST=$(winepath -w "$work/inst" 2>/dev/null)
export QV_INST QV_NX_VERSION_STRING=2306

cd "$work"
echo "== command, in $(winepath -w "$work" 2>/dev/null)"
echo "set QV_INST=$QV_INST"
echo "set QV_NX_VERSION_STRING=$QV_NX_VERSION_STRING"
echo "Inbridge.exe sample.stp sample.prt progress_file sample.log"
status=0
wine "$root/build/windows/Inbridge.exe" sample.stp sample.prt progress_file sample.log \
    </dev/null >console.txt 2>&1 || status=$?
echo "== console"
tr -d '\r' <console.txt
echo "== progress file sample.log"
tr -d '\r' <sample.log
echo "== output file sample.prt (the stand-ins append their names)"
tr -d '\r' <sample.prt
echo "== exit code: $status"
exit $status
