#!/usr/bin/env bash
# Installs what is missing, then runs every check of the project:
#   0. the style check: scripts/format.sh --check (clang-format 16 over src/, tests/, bench/, fuzz/);
#   1. the normal build in build/ (warnings are errors) and the whole suite under CTest;
#   2. each benchmark program of that build, briefly, as a smoke run (timings never fail it);
#   3. the install check of that build: cmake --install into a temporary prefix and a scenario played
#      by the installed program, the desktop entry and the AppStream metadata validated, the Debian
#      package made with cpack, listed, played from and checked by lintian;
#   4. the build without a window (-DKARIERA_BUILD_SDL=OFF) in build-nosdl/ and its suite;
#   5. an AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/ and the whole suite again;
#   6. the libFuzzer build (clang-16) in build-fuzz/ and a short run of each fuzz target on its corpus;
#   7. the browser build (scripts/web.sh: build-web/) and its tests under node's test runner: every
#      scenario by the WebAssembly driver, the page in headless chromium on a phone's viewport (and
#      web/pwa/tests when they exist), then the web benchmark briefly.
# A failed stage does not stop the later ones (only the benchmarks and the install check need the
# normal build); the exit status is 1 when anything failed.
# The last line has CTest's summary format and counts every check of every stage.
#
#   scripts/test.sh [--quick]      --quick: only stages 0 to 3 (no browser build)
#
# Environment: KARIERA_FUZZ_SECONDS (default 15) is the length of each fuzz run.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

quick=0
for arg in "$@"; do
    case "$arg" in
        --quick) quick=1 ;;
        -h | --help)
            sed -n '2,19p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
            exit 0
            ;;
        *)
            echo "test.sh: unknown argument '$arg' (try --help)" >&2
            exit 2
            ;;
    esac
done

fuzz_seconds="${KARIERA_FUZZ_SECONDS:-15}"
if [[ ! "$fuzz_seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "test.sh: KARIERA_FUZZ_SECONDS must be a whole number of seconds, not '$fuzz_seconds'" >&2
    exit 2
fi
started_at=$SECONDS

# Headless: no window, no sound device.
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
# ccache may hand an object compiled in build/ to build-nosdl/ (the same source and flags): the
# folder a compiler ran in is left out of the key, at the price of that folder in the debug data.
export CCACHE_NOHASHDIR=true

passed=0
failed=0
failures=()
stage_results=()

pass() { passed=$((passed + $1)); }
fail() {
    failed=$((failed + 1))
    failures+=("$1")
}
banner() { printf '\n==== %s\n' "$*"; }

# timed STAGE: runs a stage function and notes how long it took.
stage_times=()
timed() {
    local start=$SECONDS status=0
    "$1" || status=$?
    stage_times+=("${1#stage_} $((SECONDS - start))s")
    return "$status"
}

# run_ctest BUILD_DIR LABEL: runs the suite of BUILD_DIR and adds its counts to the totals.
run_ctest() {
    local build_dir="$1" label="$2" log="$1/ctest.log"
    ctest --test-dir "$build_dir" --output-on-failure --no-tests=error --timeout 900 -j "$kariera_jobs" 2>&1 |
        tee "$log"
    local status=${PIPESTATUS[0]}
    local summary total bad
    summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)"
    if [[ -z "$summary" ]]; then
        fail "$label suite (no CTest summary, status $status)"
        stage_results+=("$label suite: did not run")
        return
    fi
    bad="$(sed -E 's/.* ([0-9]+) tests failed out of.*/\1/' <<< "$summary")"
    total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<< "$summary")"
    pass $((total - bad))
    failed=$((failed + bad))
    if ((bad > 0)); then
        failures+=("$label suite: $bad of $total tests")
    elif ((status != 0)); then
        fail "$label suite (CTest exited with status $status)"
    fi
    stage_results+=("$label suite $((total - bad))/$total")
}

# build BUILD_DIR LABEL [cmake --build arguments...]: builds, recording a failure under LABEL.
build() {
    local build_dir="$1" label="$2"
    shift 2
    if cmake --build "$build_dir" -j "$kariera_jobs" "$@"; then
        return 0
    fi
    fail "$label build"
    stage_results+=("$label build failed")
    return 1
}

stage_format() {
    banner "format check (clang-format 16)"
    if bash "$kariera_root/scripts/format.sh" --check; then
        pass 1
        stage_results+=("format: clean")
    else
        fail "format check (run scripts/format.sh to fix the files above)"
        stage_results+=("format: drift")
    fi
}

stage_normal() {
    banner "normal build (build/)"
    local dir="$kariera_root/build"
    if ! kariera_configure "$dir" -DKARIERA_WERROR=ON -DKARIERA_BUILD_TESTS=ON -DKARIERA_BUILD_BENCH=ON; then
        fail "normal configure"
        stage_results+=("normal configure failed")
        return 1
    fi
    build "$dir" normal || return 1
    banner "test suite (build/)"
    run_ctest "$dir" normal
}

stage_bench() {
    banner "benchmark smoke run (build/bench)"
    local dir="$kariera_root/build/bench" count=0 ok=0 program
    local programs=()
    if [[ -d "$dir" ]]; then
        mapfile -t programs < <(find "$dir" -type f -perm -u+x -not -path '*/CMakeFiles/*' | sort)
    fi
    if ((${#programs[@]} == 0)); then
        fail "benchmarks (no benchmark programs were built)"
        stage_results+=("benchmarks: none built")
        return
    fi
    for program in "${programs[@]}"; do
        count=$((count + 1))
        echo "-- $(basename "$program")"
        if timeout 600 "$program" --benchmark_min_time=0.01; then
            ok=$((ok + 1))
            pass 1
        else
            fail "benchmark $(basename "$program")"
        fi
    done
    stage_results+=("benchmarks $ok/$count")
}

# play_scenario PROGRAM SCRIPT: plays a scenario of tests/scenarios with PROGRAM as CTest does (a fresh
# data directory, the fixed seed, the player Tester) and compares its output with the expected one.
play_scenario() {
    env -u KARIERA_ASSETS KARIERA_PLAYER_NAME=Tester cmake -DKARIERA="$1" -DSCRIPT="$2" \
        -P "$kariera_root/tests/scenarios/RunScenario.cmake"
}

# package_lists DEB PATH...: the package holds each PATH (under /usr) and is a game with the
# dependencies dpkg-shlibdeps found.
package_lists() {
    local deb="$1" listing path missing=0 depends
    shift
    listing="$(dpkg-deb --contents "$deb")" || return 1
    for path in "$@"; do
        if ! grep -qE " \./usr/$path\$" <<< "$listing"; then
            echo "the package lacks /usr/$path"
            missing=1
        fi
    done
    depends="$(dpkg-deb --field "$deb" Depends)"
    echo "Depends: $depends"
    if [[ "$(dpkg-deb --field "$deb" Section)" != games || "$depends" != *libsdl2-2.0-0* ]]; then
        echo "the package is not in section games, or lacks the libraries' dependencies"
        missing=1
    fi
    ((missing == 0))
}

# play_package DEB DIR SCRIPT: unpacks the package into DIR and plays the scenario with its program.
play_package() {
    dpkg-deb --extract "$1" "$2" && play_scenario "$2/usr/games/kariera" "$3"
}

stage_install() {
    banner "install check (cmake --install, desktop entry, AppStream, Debian package)"
    local dir="$kariera_root/build" work ok=0 count=0 deb=""
    local scenario="$kariera_root/tests/scenarios/game_new_career.script" id=com.corvane.kariera
    work="$(mktemp -d -t kariera-install-XXXXXX)"
    local prefix="$work/prefix"
    check() {
        local label="$1"
        shift
        count=$((count + 1))
        echo "-- $label"
        if "$@"; then
            ok=$((ok + 1))
            pass 1
        else
            fail "install: $label"
        fi
    }
    check "cmake --install into a temporary prefix" cmake --install "$dir" --prefix "$prefix"
    check "the installed program plays $(basename "$scenario")" play_scenario "$prefix/bin/kariera" "$scenario"
    check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/$id.desktop"
    check "appstreamcli validate --no-net" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
    rm -rf "$dir/deb"
    check "cpack -G DEB" cpack -G DEB --config "$dir/CPackConfig.cmake" -B "$dir/deb"
    deb="$(find "$dir/deb" -maxdepth 1 -name 'kariera_*.deb' 2> /dev/null | head -n 1)"
    if [[ -n "$deb" ]]; then
        check "dpkg-deb --contents $(basename "$deb")" package_lists "$deb" games/kariera \
            share/kariera/lang/en.json share/kariera/lang/ru.json share/kariera/prizes/prizes.json \
            share/kariera/sounds/sounds.json share/kariera/sprites/.+\.svg share/kariera/desktop/kariera.svg \
            "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg" \
            "share/metainfo/$id.metainfo.xml" share/man/man6/kariera.6.gz share/doc/kariera/copyright
        check "the packaged program plays $(basename "$scenario")" play_package "$deb" "$work/root" "$scenario"
        # Errors fail the check; warnings and notes are shown.
        check "lintian" lintian --fail-on error --display-info "$deb"
    else
        fail "install: no package was made"
    fi
    rm -rf "$work"
    stage_results+=("install $ok/$count")
}

stage_nosdl() {
    banner "build without a window (build-nosdl/, KARIERA_BUILD_SDL=OFF)"
    local dir="$kariera_root/build-nosdl"
    if ! kariera_configure "$dir" -DKARIERA_BUILD_SDL=OFF -DKARIERA_WERROR=ON -DKARIERA_BUILD_TESTS=ON \
        -DKARIERA_BUILD_BENCH=OFF; then
        fail "no-window configure"
        stage_results+=("no-window configure failed")
        return 1
    fi
    build "$dir" no-window || return 1
    banner "test suite (build-nosdl/)"
    run_ctest "$dir" no-window
}

stage_asan() {
    banner "sanitizer build (build-asan/, ASan + UBSan)"
    local dir="$kariera_root/build-asan"
    # Exported for the build too: the test discovery step runs the instrumented test programs.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
    if [[ -f "$kariera_root/scripts/lsan.supp" ]]; then
        export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$kariera_root/scripts/lsan.supp:print_suppressions=0}"
    fi
    if ! kariera_configure "$dir" -DKARIERA_SANITIZE=ON -DKARIERA_BUILD_TESTS=ON -DKARIERA_BUILD_BENCH=OFF; then
        fail "sanitizer configure"
        stage_results+=("sanitizer configure failed")
        return 1
    fi
    build "$dir" sanitizer || return 1
    banner "test suite (build-asan/)"
    run_ctest "$dir" sanitizer
}

stage_fuzz() {
    banner "fuzz build (build-fuzz/, clang-16)"
    local dir="$kariera_root/build-fuzz" targets=(fuzz_script_parser fuzz_rich_text fuzz_localization fuzz_prize_catalogue fuzz_sound_recipes fuzz_saved_game fuzz_amount_input fuzz_draw_money fuzz_window_config fuzz_label_layout) target ok=0
    if ! command -v clang++-16 > /dev/null; then
        fail "fuzz build (clang++-16 not found)"
        stage_results+=("fuzz: no clang-16")
        return 1
    fi
    if ! CC=clang-16 kariera_configure "$dir" -DCMAKE_CXX_COMPILER=clang++-16 -DKARIERA_FUZZ=ON \
        -DKARIERA_BUILD_TESTS=OFF -DKARIERA_BUILD_BENCH=OFF; then
        fail "fuzz configure"
        stage_results+=("fuzz configure failed")
        return 1
    fi
    build "$dir" fuzz --target "${targets[@]}" || return 1
    for target in "${targets[@]}"; do
        banner "fuzz run: $target, ${fuzz_seconds} s"
        local program corpus="$kariera_root/fuzz/corpus/$target" work="$dir/fuzz-work/$target"
        local log="$dir/fuzz-work/$target.log"
        program="$(find "$dir" -type f -name "$target" -perm -u+x | head -n 1)"
        if [[ -z "$program" ]]; then
            fail "fuzz $target (program not built)"
            continue
        fi
        # New inputs go to a scratch corpus in the build dir; the checked-in corpus is only read.
        mkdir -p "$work/corpus" "$work/artifacts"
        local corpora=("$work/corpus")
        if [[ -d "$corpus" ]]; then
            corpora+=("$corpus")
        else
            echo "warning: no seed corpus at fuzz/corpus/$target"
        fi
        if timeout $((fuzz_seconds + 120)) "$program" -max_total_time="$fuzz_seconds" -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "${corpora[@]}" \
            > "$log" 2>&1; then
            grep -E '^#[0-9]+.*DONE|stat::number_of_executed_units' "$log" | tail -n 2
            ok=$((ok + 1))
            pass 1
        else
            tail -n 60 "$log"
            echo "fuzz $target found a failure; inputs kept in $work/artifacts/, full log $log"
            fail "fuzz $target"
        fi
    done
    stage_results+=("fuzz $ok/${#targets[@]}")
}

stage_web() {
    banner "browser build (build-web/, Debian's emscripten) and its tests"
    if ! bash "$kariera_root/scripts/web.sh"; then
        fail "web build"
        stage_results+=("web build failed")
        return 1
    fi
    if ! (cd "$kariera_root/web" && npm ci --no-audit --no-fund --loglevel=error); then
        fail "web: npm ci (playwright-core)"
        stage_results+=("web: npm ci failed")
        return 1
    fi
    local suites=("$kariera_root/web/tests") log="$kariera_root/build-web/web-tests.log"
    if [[ -d "$kariera_root/web/pwa/tests" ]]; then
        suites+=("$kariera_root/web/pwa/tests")
    fi
    local files=()
    mapfile -t files < <(find "${suites[@]}" -name '*.test.js' | sort)
    (cd "$kariera_root/web" && node --test --test-reporter=tap "${files[@]}") 2>&1 | tee "$log"
    local status=${PIPESTATUS[0]} ok bad
    ok="$(grep -E '^# pass [0-9]+$' "$log" | tail -n 1 | cut -d' ' -f3)"
    bad="$(grep -E '^# fail [0-9]+$' "$log" | tail -n 1 | cut -d' ' -f3)"
    if [[ -z "$ok" || -z "$bad" ]]; then
        fail "web tests (no summary from node --test, status $status)"
        stage_results+=("web tests: did not run")
        return 1
    fi
    pass "$ok"
    failed=$((failed + bad))
    if ((bad > 0)); then
        failures+=("web tests: $bad of $((ok + bad))")
    elif ((status != 0)); then
        fail "web tests (node --test exited with status $status)"
    fi
    banner "web benchmark (smoke run)"
    if node "$kariera_root/bench/web/web_bench.js" --smoke; then
        pass 1
    else
        fail "web benchmark"
    fi
    stage_results+=("web $ok/$((ok + bad))")
}

echo "Kariera checks on $(uname -srm), $kariera_jobs jobs, CI=${CI:-false}"
if ! bash "$kariera_root/scripts/deps.sh" test; then
    echo "set-up failed: the packages could not be installed"
    echo "0% tests passed, 1 tests failed out of 1"
    exit 1
fi

timed stage_format
if timed stage_normal; then
    timed stage_bench
    timed stage_install
fi
if ((quick == 0)); then
    timed stage_nosdl
    timed stage_asan
    timed stage_fuzz
    timed stage_web
fi

elapsed=$((SECONDS - started_at))
banner "summary"
if ((${#failures[@]} > 0)); then
    echo "Failed:"
    printf '  %s\n' "${failures[@]}"
fi
joined="$(printf '%s, ' "${stage_results[@]}")"
echo "${joined%, }"
joined="$(printf '%s, ' "${stage_times[@]}")"
echo "time: ${joined%, }"
echo "$passed passed, $failed failed in $((elapsed / 60))m$((elapsed % 60))s"

# Same format and rounding as CTest's own summary line, over every check above.
total=$((passed + failed))
if ((total == 0)); then
    percent=0
else
    percent=$(((passed * 100 + total / 2) / total))
    if ((failed > 0 && percent == 100)); then
        percent=99
    fi
fi
echo "${percent}% tests passed, $failed tests failed out of $total"
((failed == 0))
