# shellcheck shell=bash
# Shared by play.sh and test.sh (sourced, not run): where the repository is, how many jobs to build
# with, and a configure step that uses ccache when it is installed.

kariera_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck disable=SC2034 # used by the scripts that source this file
kariera_jobs="$(nproc 2> /dev/null || echo 2)"

# kariera_configure BUILD_DIR [cmake arguments...]
kariera_configure() {
    local build_dir="$1"
    shift
    local launcher=()
    if command -v ccache > /dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$kariera_root" -B "$build_dir" "${launcher[@]}" "$@"
}
