# Sourced by the example and the benchmark (with $root the repository): runs
# of the built programs on a sample installation of stand-in sub-converters.
. "$root/scripts/lib/packages.sh"
. "$root/scripts/lib/wine.sh"

# Lays out DIR/bin with the Inbridge and Outbridge stage scripts (copies of
# SCRIPT), the stand-in program, and copies of it as unzip.exe and
# stepbom_znt.exe. NX version 2306.
lay_out_sample_install() {
    local dir=$1 script=$2 name
    mkdir -p "$dir/bin"
    for name in STEPa_znt znt_nx2306 nx2306_znt znt_STEP; do
        cp "$script" "$dir/bin/$name.cmd"
    done
    for name in stand_in unzip stepbom_znt; do
        cp "$root/build/windows/stand_in.exe" "$dir/bin/$name.exe"
    done
}

# Installs what is missing (with the extra packages given in `packages`),
# starts Wine, builds the windows preset, and lays out a sample installation
# in a fresh folder $work: $work/inst with SCRIPT as every stage script, and
# the sample STEP file as $work/sample.stp. Sets QV_INST and
# QV_NX_VERSION_STRING; when the script exits, Wine is stopped and $work
# removed.
prepare_sample_run() {
    local script=$1
    install_missing || return 1
    start_wine || return 1
    work=$(mktemp -d)
    trap 'stop_wine; rm -rf "$work"' EXIT
    mkdir -p "$root/build"
    cmake --preset windows >"$root/build/windows-configure.log" 2>&1 ||
        { cat "$root/build/windows-configure.log"; return 1; }
    cmake --build --preset windows >"$root/build/windows-build.log" 2>&1 ||
        { cat "$root/build/windows-build.log"; return 1; }
    lay_out_sample_install "$work/inst" "$script"
    cp "$root/tests/fixtures/sample.stp" "$work/"
    QV_INST=$(without_aslr winepath -w "$work/inst" 2>/dev/null)
    export QV_INST QV_NX_VERSION_STRING=2306
}
