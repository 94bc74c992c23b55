# Sourced by the scripts: the Debian packages that building and running the
# programs need, and installing those that are missing. A script that needs
# more adds them to `packages` before it calls install_missing.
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
    # A mirror can fail for a moment; the whole install is tried again.
    local try
    for try in 1 2 3; do
        $sudo apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null &&
            return 0
        echo "package installation failed (try $try of 3)" >&2
        [ "$try" -lt 3 ] && sleep 10
    done
    return 1
}
