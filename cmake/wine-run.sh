#!/bin/sh
# Runs one Windows test program under Wine for CTest.
#
# Wine may start its own long-lived processes (services.exe, winedevice.exe,
# explorer.exe and the like) from inside any Windows program, and they inherit
# that program's standard output and error. Were those CTest's pipe, CTest
# would wait for those processes to end before it took the test as finished.
# So the program writes to a file of its own, and the file is copied to CTest
# once the program has ended: only this shell and cat ever hold CTest's pipe.
#
# Address-space randomisation is off for the program and every process it
# starts: with it, now and then a Wine process dies before it runs, when the
# kernel has put the loader's heap over the shared user data page
# (scripts/lib/wine.sh says more).
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX") || exit 1
trap 'rm -f "$out"' EXIT
setarch "$(uname -m)" -R wine "$@" </dev/null >"$out" 2>&1
status=$?
cat "$out"
exit $status
