#!/bin/sh
# Runs the game's window under a virtual X server: it must start, draw a frame, save a screenshot
# when Ctrl+S is pressed, and quit cleanly (exit status 0) when asked to close.
#   window_under_xvfb.sh PROGRAM
# Needs xvfb-run (Debian: xvfb, xauth) and xdotool; without them the test is skipped (exit 77).
# ImageMagick's `import` and `identify`, when present, also check the window's own picture.
set -u

if [ "${1:-}" != "--inside" ]; then
    program=${1:?usage: window_under_xvfb.sh PROGRAM}
    for tool in xvfb-run xauth xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIPPED: $tool is not installed (Debian packages: xvfb xauth xdotool)"
            exit 77
        fi
    done
    work=$(mktemp -d "${TMPDIR:-/tmp}/kariera-xvfb.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    xvfb-run -a -s "-screen 0 720x1280x24" sh "$0" --inside "$program" "$work"
    exit $?
fi

program=$2
work=$3
fail() {
    echo "FAILED: $*"
    echo "--- program output ---"
    cat "$work/out.log" 2>/dev/null
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
    exit 1
}

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# In a sanitizer build, X11's helpers (D-Bus, the GL driver) keep memory to the end of the process;
# leak reports are left to the offscreen suite, every other check stays on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export XDG_CONFIG_HOME="$work/config"
"$program" --data-dir "$work/data" >"$work/out.log" 2>&1 &
pid=$!

window=$(timeout 30 xdotool search --sync --name '^Kariera$' 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no window titled Kariera appeared"
sleep 1  # let it draw its first frames

if command -v import >/dev/null 2>&1 && command -v identify >/dev/null 2>&1; then
    import -window "$window" "$work/window.png" 2>/dev/null || fail "cannot capture the window"
    colours=$(identify -format '%k' "$work/window.png")
    [ "$colours" -gt 8 ] || fail "the window shows $colours colours: nothing was drawn"
fi

xdotool windowfocus "$window" 2>/dev/null
sleep 0.3
xdotool key --window "$window" --clearmodifiers ctrl+s 2>/dev/null || xdotool key --clearmodifiers ctrl+s
shot=""
i=0
while [ $i -lt 100 ]; do
    # The file is complete once the program has said so.
    if grep -q "screenshot saved" "$work/out.log" 2>/dev/null; then
        shot=$(ls "$work"/data/screenshot/*.png 2>/dev/null | head -n 1)
        break
    fi
    sleep 0.2
    i=$((i + 1))
done
[ -n "$shot" ] || fail "Ctrl+S saved no screenshot under the data directory"
if command -v identify >/dev/null 2>&1; then
    size=$(identify -format '%wx%h' "$shot")
    [ "$size" = "540x960" ] || fail "the screenshot is $size, not 540x960"
fi

kill -TERM "$pid"  # SDL turns this into a quit event, as closing the window does
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -f "$work/config/kariera/window.ini" ] || fail "the window size was not remembered"
echo "window started, drew, saved $(basename "$shot") and quit cleanly"
