# shellcheck shell=bash
# shellcheck disable=SC2154  # shot is screen.sh's
# Two monitors for Wine: an Xvfb host screen, and on it Xephyr with two screens joined by
# Xinerama (RANDR off, so that Wine's X11 driver reads Xinerama's heads), the primary
# (0, 0, 1024, 768) and a second (1024, 0, 2304, 1024). Wine runs without a virtual desktop,
# whose one monitor would hide the two. The root is painted a plain colour, as no desktop
# window of Wine's draws it. Sourced after screen.sh and session.sh; start_monitors takes the
# place of start_display, and end_session stops both servers (xvfb_pid, monitors_pid).

readonly MONITORS_W=2304 MONITORS_H=1024
readonly MONITORS_ROOT=3a6ea5
monitors_pid=""

start_monitors() {
    start_display_sized "$MONITORS_W" "$MONITORS_H"
    local fd_file="$E2E_WORK/monitors-display"
    : >"$fd_file"
    Xephyr -displayfd 3 +xinerama -extension RANDR -screen 1024x768+0+0 \
        -screen 1280x1024+1024+0 -nolisten tcp -noreset 3>"$fd_file" >"$E2E_WORK/xephyr.log" 2>&1 &
    monitors_pid=$!
    use_display_of "$fd_file" "$monitors_pid" Xephyr "$E2E_WORK/xephyr.log"
    xsetroot -solid "#$MONITORS_ROOT" || fail "xsetroot could not paint the root"
}

# Reads the whole two-monitor screen into $shot, and a pixel of it.
wide_capture() { import -silent -window root -depth 8 "rgb:$shot"; }
wide_pixel() {  # x y -> six hex digits
    od -An -v -tx1 -j $((($2 * MONITORS_W + $1) * 3)) -N3 "$shot" | tr -d ' \n'
}

# Prints each "x,y=colour" or "x,y!colour" point that the last wide capture does not show.
wide_mismatches() { mismatches_read wide_pixel "$@"; }

wide_expect_within() {  # timeout_ms description point...
    local timeout=$1 what=$2 start
    shift 2
    start=$(now_ms)
    while :; do
        wide_capture
        if wide_mismatches "$@" >/dev/null; then return 0; fi
        [ $(($(now_ms) - start)) -lt "$timeout" ] || break
        sleep 0.02
    done
    log "after ${timeout} ms the screen does not show $what:"
    wide_mismatches "$@" >&2 || true
    fail "$what"
}
