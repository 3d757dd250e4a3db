#!/usr/bin/env bash
# Builds Kariera for the browser with Debian's emscripten.
#
#   scripts/web.sh            build build-web/dist/ (the page) and build-web/core/kariera.js (the
#                             driver without a window, for node)
#   scripts/web.sh serve [PORT]  serve build-web/dist on 127.0.0.1 (default port 8025)
#   scripts/web.sh libs       only build the libraries into the cache
#
# The libraries the game links (SDL2, freetype, SDL2_ttf, SDL2_image, SDL2_mixer, SQLite) are built
# from Debian's own source packages, fetched with apt-get source through a source list of this
# script's own (the machine's apt sources are left alone), once, into
# ${XDG_CACHE_HOME:-~/.cache}/kariera-web/<key>, the key naming their versions and the build flags.
# Nothing is downloaded from anywhere but Debian's archive.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

command="${1:-build}"
web_build="$kariera_root/build-web"
web_jobs="${KARIERA_WEB_JOBS:-$((kariera_jobs > 8 ? 8 : kariera_jobs))}"

# emcc's JavaScript optimiser finds Debian's acorn only on this path (its system libraries come
# prebuilt, in a cache emcc may not write to).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Debian's source versions of the libraries: the cache key, and what apt-get source is asked for.
library_sources=(
    "libsdl2=2.26.5+dfsg-1"
    "freetype=2.12.1+dfsg-5+deb12u4"
    "libsdl2-ttf=2.20.1+dfsg-2"
    "libsdl2-image=2.6.3+dfsg-1"
    "libsdl2-mixer=2.6.2+dfsg-2"
    "sqlite3=3.40.1-2+deb12u2"
)
# Flags every library and the game are compiled with; changing them makes a new cache entry.
web_cflags="-Oz -flto"

serve() {
    local port="${1:-8025}"
    if [[ ! -f "$web_build/dist/index.html" ]]; then
        echo "web: $web_build/dist is not built; run scripts/web.sh first" >&2
        exit 1
    fi
    echo "web: serving $web_build/dist on http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$web_build/dist" "$port"
}

library_key() {
    local recipe
    recipe="$(printf '%s\n' "${library_sources[@]}" "$web_cflags" "$(emcc --version | head -n 1)")
$(sed -n '/^build_libraries()/,/^}/p' "${BASH_SOURCE[0]}")"
    echo "$(printf '%s' "$recipe" | sha256sum | cut -c1-16)"
}

# fetch_sources DIR: apt-get source of every library into DIR, through a source list of our own.
fetch_sources() {
    local dir="$1"
    local apt_dir="$dir/apt"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$dir/src"
    cat > "$apt_dir/sources.list" << 'LIST'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
LIST
    local apt_options=(-q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
        -o APT::Sandbox::User=root)
    ((EUID == 0)) || apt_options=("${apt_options[@]:0:${#apt_options[@]}-2}")
    apt-get "${apt_options[@]}" update
    (cd "$dir/src" && apt-get "${apt_options[@]}" source "${library_sources[@]}")
}

# The libraries, each built with emcmake into one prefix.
build_libraries() {
    local dir="$1" prefix="$1/prefix"
    local src="$dir/src"
    local common=(-DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix"
        "-DCMAKE_FIND_ROOT_PATH=$prefix" -DBUILD_SHARED_LIBS=OFF "-DCMAKE_C_FLAGS=$web_cflags"
        "-DCMAKE_CXX_FLAGS=$web_cflags")
    lib() {
        local name="$1" source_dir="$2"
        shift 2
        echo "web: building $name"
        emcmake cmake -S "$source_dir" -B "$dir/build/$name" "${common[@]}" "$@" > "$dir/build-$name.log" 2>&1 &&
            cmake --build "$dir/build/$name" -j"$web_jobs" >> "$dir/build-$name.log" 2>&1 &&
            cmake --install "$dir/build/$name" >> "$dir/build-$name.log" 2>&1 || {
            tail -n 40 "$dir/build-$name.log" >&2
            echo "web: building $name failed (log: $dir/build-$name.log)" >&2
            return 1
        }
    }
    lib SDL2 "$src"/libsdl2-2.* -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
        -DSDL_THREADS=OFF
    lib freetype "$src"/freetype-2.* -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    lib SDL2_ttf "$src"/libsdl2-ttf-2.* -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    lib SDL2_image "$src"/libsdl2-image-2.* -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
    lib SDL2_mixer "$src"/libsdl2-mixer-2.* -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
    # SQLite's amalgamation, made by its own configure with the host's compiler and tclsh, then
    # compiled without threads (the page has none).
    echo "web: building SQLite"
    local sqlite="$dir/build/sqlite"
    mkdir -p "$sqlite" "$prefix/include" "$prefix/lib"
    (cd "$sqlite" && "$(ls -d "$src"/sqlite3-3.*/)configure" > "$dir/build-sqlite.log" 2>&1 &&
        make sqlite3.c >> "$dir/build-sqlite.log" 2>&1) || {
        echo "web: making SQLite's amalgamation failed (log: $dir/build-sqlite.log)" >&2
        return 1
    }
    emcc $web_cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 -c "$sqlite/sqlite3.c" \
        -o "$sqlite/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$sqlite/sqlite3.o"
    cp "$sqlite/sqlite3.h" "$sqlite/sqlite3ext.h" "$prefix/include/"
}

# libraries: prints the prefix of the cached libraries, building them first when missing.
libraries() {
    local cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/kariera-web"
    local dir
    dir="$cache_root/$(library_key)"
    if [[ ! -f "$dir/done" ]]; then
        local started=$SECONDS
        rm -rf "$dir"
        mkdir -p "$dir"
        fetch_sources "$dir" >&2
        build_libraries "$dir" >&2
        rm -rf "$dir/build" "$dir/apt" "$dir/src"
        touch "$dir/done"
        echo "web: libraries built in $((SECONDS - started)) s into $dir" >&2
    fi
    # SDL2_image's package file asks for libpng even when its own stb code reads the PNGs.
    sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
        "$dir/prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
    echo "$dir/prefix"
}

# The fonts, cut to the glyphs the game can show: every character of the language files and the
# prizes, and the Latin and Cyrillic letters, digits and signs a typed name or a number may have.
subset_fonts() {
    local out="$1"
    local text="$web_build/font-text.txt"
    mkdir -p "$out"
    cat "$kariera_root"/assets/lang/*.json "$kariera_root"/assets/prizes/*.json > "$text"
    local name
    for name in DejaVuSans DejaVuSans-Bold; do
        pyftsubset "/usr/share/fonts/truetype/dejavu/$name.ttf" --output-file="$out/$name.ttf" \
            --text-file="$text" --unicodes='U+0020-007E,U+00A0-017F,U+0400-045F,U+2010-2027,U+2030-203A,U+20AC,U+20BD,U+2116,U+2122,U+2190-2193,U+2212' \
            --layout-features='' --no-hinting --drop-tables+=FFTM,GSUB,GPOS,GDEF,kern
    done
}

# web_configure BUILD_DIR PREFIX [cmake arguments...]: a browser build of the game.
web_configure() {
    local build_dir="$1" prefix="$2;$web_build/headers"
    shift 2
    local launcher=()
    if command -v ccache > /dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    emcmake cmake -S "$kariera_root" -B "$build_dir" -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_PREFIX_PATH=$prefix" \
        "-DCMAKE_FIND_ROOT_PATH=$prefix" "-DCMAKE_CXX_FLAGS=$web_cflags" "-DCMAKE_EXE_LINKER_FLAGS=$web_cflags" \
        -DKARIERA_WERROR=ON -DKARIERA_BUILD_TESTS=OFF -DKARIERA_BUILD_BENCH=OFF "${launcher[@]}" "$@" > "$build_dir.configure.log" 2>&1 || {
        cat "$build_dir.configure.log" >&2
        return 1
    }
}

# header_packages DIR: Debian's header-only libraries (GLM, fmt, nlohmann-json) copied into a prefix
# of their own, with CMake package files naming them; their headers are the same for any target.
header_packages() {
    local dir="$1"
    rm -rf "$dir"
    mkdir -p "$dir/include"
    cp -r /usr/include/glm /usr/include/fmt /usr/include/nlohmann "$dir/include/"
    local name target define
    for name in glm fmt nlohmann_json; do
        case "$name" in
            glm) target=glm::glm define="" ;;
            fmt) target=fmt::fmt define=FMT_HEADER_ONLY ;;
            nlohmann_json) target=nlohmann_json::nlohmann_json define="" ;;
        esac
        mkdir -p "$dir/lib/cmake/$name"
        cat > "$dir/lib/cmake/$name/${name}Config.cmake" << CONFIG
if(NOT TARGET $target)
  add_library($target INTERFACE IMPORTED)
  set_target_properties($target PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$dir/include"
                        INTERFACE_COMPILE_DEFINITIONS "$define")
endif()
CONFIG
    done
}

# build_game PREFIX: the page into build-web/dist, the driver for node into build-web/core.
build_game() {
    local prefix="$1"
    local stage="$web_build/stage"
    mkdir -p "$web_build"
    # The page's file system: the assets the game reads and the fonts where it looks for them.
    rm -rf "$stage"
    mkdir -p "$stage/assets"
    cp -r "$kariera_root"/assets/{lang,sprites,sounds,prizes} "$stage/assets/"
    subset_fonts "$stage/usr/share/fonts/truetype/dejavu"
    header_packages "$web_build/headers"

    echo "web: building the page"
    web_configure "$web_build/page" "$prefix" -DKARIERA_BUILD_SDL=ON "-DKARIERA_WEB_DATA=$stage"
    cmake --build "$web_build/page" -j"$web_jobs" --target kariera
    echo "web: building the driver for node"
    web_configure "$web_build/core-build" "$prefix" -DKARIERA_BUILD_SDL=OFF
    cmake --build "$web_build/core-build" -j"$web_jobs" --target kariera kariera_demo

    # Only what is served: the page, its script, the module and its data.
    rm -rf "$web_build/dist" "$web_build/core"
    mkdir -p "$web_build/dist" "$web_build/core"
    cp "$kariera_root/web/index.html" "$kariera_root/web/kariera-shell.js" "$web_build/dist/"
    cp "$web_build"/page/kariera.{js,wasm,data} "$web_build/dist/"
    cp "$web_build"/core-build/kariera.{js,wasm} "$web_build"/core-build/kariera_demo.{js,wasm} "$web_build/core/"
    if [[ -f "$kariera_root/web/pwa/build-pwa.sh" ]]; then
        bash "$kariera_root/web/pwa/build-pwa.sh" "$web_build/dist"
    fi
    echo "web: built $web_build/dist and $web_build/core/kariera.js"
}

case "$command" in
    serve)
        serve "${2:-}"
        ;;
    libs)
        bash "$kariera_root/scripts/deps.sh" web >&2
        libraries
        ;;
    build)
        bash "$kariera_root/scripts/deps.sh" web
        prefix="$(libraries)"
        build_game "$prefix"
        ;;
    *)
        echo "usage: $0 [build|serve [PORT]|libs]" >&2
        exit 2
        ;;
esac
