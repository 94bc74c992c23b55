#!/usr/bin/env bash
# The example: converts the sample STEP file that the project ships
# (tests/fixtures/sample.stp) into an NX part with Inbridge.exe, then that part
# back into a STEP file with Outbridge.exe, under Wine, through a sample
# installation of stand-in sub-converters laid out in a fresh temporary
# folder. Shows, for each run, the command, the console, the progress file,
# the output and the exit code. Installs the Debian packages it needs and
# builds the windows preset first. Exits non-zero when either run does.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/lib/sample_install.sh

echo "== building the windows preset"
prepare_sample_run "$root/tests/fixtures/stage.cmd"

# Runs PROGRAM INPUT OUTPUT LOG with the progress file LOG and shows what a
# caller gets back; the exit code goes to $status.
run_converter() {
    local program=$1 input=$2 output=$3 log=$4
    echo "== command"
    echo "$program.exe $input $output progress_file $log"
    status=0
    without_aslr wine "$root/build/windows/$program.exe" "$input" "$output" progress_file "$log" \
        </dev/null >console.txt 2>&1 || status=$?
    echo "== console"
    tr -d '\r' <console.txt
    echo "== progress file $log"
    show "$log"
    echo "== output file $output (the stand-ins append their names)"
    show "$output"
    echo "== exit code: $status"
}

# Shows a text file without its CRs, or says that there is none.
show() {
    if [ -f "$1" ]; then tr -d '\r' <"$1"; else echo "(no such file)"; fi
}

cd "$work"
echo "== in $(without_aslr winepath -w "$work" 2>/dev/null)"
echo "set QV_INST=$QV_INST"
echo "set QV_NX_VERSION_STRING=$QV_NX_VERSION_STRING"
echo
echo "==== Inbridge: the STEP file to an NX part"
run_converter Inbridge sample.stp sample.prt sample.log
inbridge_status=$status
echo
echo "==== Outbridge: that NX part back to a STEP file"
run_converter Outbridge sample.prt sample_back.stp sample_back.log
outbridge_status=$status
[ "$inbridge_status" -eq 0 ] && [ "$outbridge_status" -eq 0 ]
