# Sourced by the scripts that run the Windows programs (with $root the
# repository): Wine with a prefix of the build's own and one persistent
# wineserver for the run, from start_wine until stop_wine.

# Runs a command with address-space randomisation off for it and every
# process it starts. Wine 8's loader sits at the fixed address 0x7d000000, and
# every Wine process maps the shared user data page at 0x7ffe0000, 48 MiB
# above it. The kernel starts the loader's brk heap anywhere in the gigabyte
# above the loader, so about one start in five thousand finds the heap over
# that page and dies before it runs ("failed to map the shared user data:
# c0000018"): a CreateProcess that fails, cmd.exe answering 9009, a stage
# that exits 101. Without randomisation the heap follows the loader at once.
# Every Wine program is started through this, so the processes it starts
# inherit it.
without_aslr() {
    setarch "$(uname -m)" -R "$@"
}

# The wineserver that serves this prefix: its working folder is named for the
# prefix's device and inode. Read from /proc directly, so that nothing beyond
# bash and Wine is needed; a server that has just exited may still be listed,
# with no working folder.
wine_server_running() {
    local id proc
    id=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
    for proc in /proc/[0-9]*; do
        case "$(cat "$proc/comm" 2>/dev/null)" in wineserver | wineserver64) ;; *) continue ;; esac
        case "$(readlink "$proc/cwd" 2>/dev/null)" in */"$id") return 0 ;; esac
    done
    return 1
}

# Ends any server of the prefix and starts a persistent one; fails when none
# is seen within five seconds.
start_wine_server() {
    wineserver -k 2>/dev/null
    wineserver -p
    for _ in 1 2 3 4 5 6 7 8 9 10; do wine_server_running && return 0; sleep 0.5; done
    return 1
}

start_wine() {
    export WINEDEBUG=-all
    # Wine names host files in the locale's encoding; under UTF-8 every name
    # the tests make, kanji included, has a host name whatever the caller's
    # locale.
    export LC_ALL=C.UTF-8
    export WINEPREFIX="$root/build/windows/wineprefix"
    mkdir -p "$root/build/windows"
    # The prefix must exist before the persistent server can start in it. The
    # server that wineboot leaves behind, or one left by an aborted run, is
    # ended first, so that the one started here is persistent. A slow machine
    # can take longer to let the old server go, so the start is tried again.
    without_aslr wineboot -i </dev/null >/dev/null 2>&1 || echo "wineboot -i exited with $?" >&2
    local try
    for try in 1 2 3; do
        start_wine_server && break
        echo "the persistent wineserver did not start (try $try of 3)" >&2
        [ "$try" -eq 3 ] && return 1
    done
    # Wine's own services start with the first program of the prefix and,
    # under a persistent server, stay for the whole run; started here, they
    # hold only /dev/null. cmake/wine-run.sh keeps CTest's pipe from them in
    # any case. A failure here is only reported: the tests show its effect.
    without_aslr wine cmd /c exit </dev/null >/dev/null 2>&1 ||
        echo "warning: the first Wine program of the prefix exited with $?" >&2
    return 0
}

stop_wine() {
    wineserver -k 2>/dev/null
}
