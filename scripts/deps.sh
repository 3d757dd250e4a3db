#!/usr/bin/env bash
# Installs the Debian packages Kariera needs, and only those that are missing.
#
#   scripts/deps.sh [play|test|web]
#
# "play" is what building and running the game takes (the compiler, CMake, SDL2 and the libraries);
# "test" adds what the whole test run takes (Xvfb for the real-window test, clang-16 and its runtime
# for the fuzz build, clang-format-16 for the style check, ImageMagick, ccache, and for the install
# check the validators of the desktop entry and the AppStream metadata, dpkg-dev and file for the
# Debian package's dependencies, lintian). "web" is what the browser build and its tests take
# (emscripten, the host's compiler and tclsh for SQLite's amalgamation, node and npm, fonttools to
# subset the fonts, the DejaVu fonts, chromium, brotli, and rsvg-convert for the home-screen icons).
# The default is "test".
#
# A machine that already has every package is left alone and needs no network. Otherwise the package
# lists are refreshed once and the missing packages are installed non-interactively, through sudo when
# not run as root.
set -euo pipefail

group="${1:-test}"

play_packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libglm-dev libfmt-dev nlohmann-json3-dev libsqlite3-dev
    libfontconfig-dev fontconfig fonts-dejavu-core
    libgtest-dev libbenchmark-dev libtweeny-dev
)
test_packages=(
    xvfb xauth xdotool imagemagick
    clang-16 libclang-rt-16-dev clang-format-16
    ccache
    desktop-file-utils appstream dpkg-dev file lintian
)
web_packages=(
    build-essential cmake dpkg-dev emscripten nodejs npm node-acorn tcl python3
    fonttools fonts-dejavu-core chromium chromium-driver brotli librsvg2-bin
)

case "$group" in
    play) wanted=("${play_packages[@]}") ;;
    test) wanted=("${play_packages[@]}" "${test_packages[@]}") ;;
    web)
        wanted=("${web_packages[@]}")
        # A node that brings its own npm (as some node packages do) conflicts with Debian's npm.
        if command -v npm > /dev/null; then
            kept=()
            for package in "${wanted[@]}"; do
                [[ "$package" == npm ]] || kept+=("$package")
            done
            wanted=("${kept[@]}")
        fi
        ;;
    *)
        echo "usage: $0 [play|test|web]" >&2
        exit 2
        ;;
esac

if ! command -v dpkg-query > /dev/null || ! command -v apt-get > /dev/null; then
    echo "deps: this set-up needs a Debian system (dpkg-query and apt-get were not found)" >&2
    exit 1
fi

missing=()
for package in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2> /dev/null || true)"
    if [[ "$status" != ii* ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "deps: all ${#wanted[@]} packages are installed"
    exit 0
fi

echo "deps: installing ${#missing[@]} missing packages: ${missing[*]}"

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo > /dev/null; then
        echo "deps: not root and sudo is not installed; as root run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    # Without a terminal (CI) sudo must not wait for a password that nobody can type.
    if [[ -t 0 ]]; then
        as_root=(sudo)
    else
        as_root=(sudo -n)
    fi
fi

apt_env=(env DEBIAN_FRONTEND=noninteractive)
"${as_root[@]}" "${apt_env[@]}" apt-get update -q
"${as_root[@]}" "${apt_env[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "deps: done"
