# Shared by play.sh and test.sh: installs what a fresh Debian machine lacks, then configures and builds.

# Installs the Debian packages named that are missing: through apt-get as root, otherwise says how and stops.
need_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Tintalla needs these packages; install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

BUILD_PACKAGES=(cmake make g++ pkg-config libsfml-dev)

# Configures the build folder and builds the targets named (everything when none is named).
build_tintalla() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ $# -eq 0 ]; then
        cmake --build build -j"$(nproc)"
    else
        cmake --build build -j"$(nproc)" --target "$@"
    fi
}
