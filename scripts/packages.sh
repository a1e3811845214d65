# Installs the Debian packages that building, playing and testing the game need.
# Sourced by ./play and ./run-tests; not meant to be run on its own.

KALVUREM_PACKAGES=(
    # The build: compiler, CMake, Qt 6 (Core, Gui, Widgets, Test) and the OpenGL headers
    # Qt's CMake files look for.
    g++ make cmake
    qt6-base-dev
    libgl-dev
    # The faces that stand in for the game's fonts: Comic Neue for the page, Klaudia for the
    # info screen's title, Liberation Mono for the editor. The widget tests check them.
    fonts-comic-neue
    fonts-klaudia-berenika
    fonts-liberation
    # The visible signs that messages show for control characters in what they quote
    # (U+2400 to U+2421): none of the faces above draws them.
    fonts-symbola
    # The tests and the benchmarks.
    libgtest-dev
    libbenchmark-dev
    # The fuzz targets (clang with libFuzzer and its sanitizers) and the layout check, which
    # .ci/run uses.
    clang
    clang-format
    libclang-rt-14-dev
)

kalvurem_install_packages() {
    local missing=()
    local package
    for package in "${KALVUREM_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi

    local install="apt-get update && apt-get install -y ${missing[*]}"
    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update && apt-get install -y "${missing[@]}"
    elif command -v sudo >/dev/null 2>&1; then
        sudo env DEBIAN_FRONTEND=noninteractive sh -c "$install"
    else
        echo "These packages are missing and neither root nor sudo is available." >&2
        echo "Install them as root with:" >&2
        echo "    $install" >&2
        exit 1
    fi
}
