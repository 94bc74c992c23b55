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
. scripts/lib/sample_install.sh

echo "== building the windows preset"
prepare_sample_run "$root/tests/fixtures/stage.cmd"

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
