# Sourced by the scripts that run the Windows programs: Wine with the build's
# own prefix and one wineserver kept warm until stop_wine.
start_wine() {
    export WINEDEBUG=-all
    export WINEPREFIX="$root/build/windows/wineprefix"
    mkdir -p "$root/build/windows"
    wineserver -p
    # The first Wine process creates the prefix and starts Wine's services;
    # they must not inherit the caller's output pipe, or it never closes.
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

stop_wine() {
    wineserver -k 2>/dev/null
}
