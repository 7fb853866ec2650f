# Shared by ./play and ./check: installs what is missing from packages.txt, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

# The list's first paragraph serves the game; with "all", the tests' too.
wanted_packages() {
    if [ "$1" = all ]; then cat; else sed '/^$/q'; fi <"$root/packages.txt" | grep -Ev '^(#|$)'
}

# install_packages game|all
install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "This is not Debian. You need your system's equivalents of:" $(wanted_packages "$1")
        return
    fi

    local package missing=() as_root=()
    for package in $(wanted_packages "$1"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "Please have these packages installed: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "Could not install: ${missing[*]}"
}

# build PRESET TARGET
build() {
    [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING
    cmake --build "$root/build/$1" --target "$2" --parallel "$(nproc)"
}
