# Sourced by the example and the benchmark: a sample installation of stand-in
# sub-converters for the built programs.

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
