# Sourced by the scripts that run the Windows programs (with $root the
# repository): Wine with a prefix of the build's own and one persistent
# wineserver for the run, from start_wine until stop_wine.

# The wineserver that serves this prefix: its working folder is named for the
# prefix's device and inode.
wine_server_running() {
    local id pid
    id=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
    for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
        case "$(readlink "/proc/$pid/cwd" 2>/dev/null)" in */"$id") return 0 ;; esac
    done
    return 1
}

start_wine() {
    export WINEDEBUG=-all
    export WINEPREFIX="$root/build/windows/wineprefix"
    mkdir -p "$root/build/windows"
    # The prefix must exist before the persistent server can start in it. The
    # server that wineboot leaves behind, or one left by an aborted run, is
    # ended first, so that the one started here is persistent.
    wineboot -i </dev/null >/dev/null 2>&1
    wineserver -k 2>/dev/null
    wineserver -p
    for _ in 1 2 3 4 5 6 7 8 9 10; do wine_server_running && break; sleep 0.5; done
    wine_server_running || { echo "the persistent wineserver did not start" >&2; return 1; }
    # Wine's own services start with the first program of the prefix and,
    # under a persistent server, stay for the whole run; started here, they
    # hold only /dev/null. cmake/wine-run.sh keeps CTest's pipe from them in
    # any case.
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

stop_wine() {
    wineserver -k 2>/dev/null
}
