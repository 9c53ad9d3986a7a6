# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154  # COLOUR is screen.sh's associative array, $here run's
# The bar on two monitors, without a virtual desktop (monitors.sh): the primary
# (0, 0, 1024, 768) and a second (1024, 0, 2304, 1024) beside it. The helper plain_window.exe
# stands at (300, 300), 200 by 100, for the clicks that take the activation from the bar, as a
# click on the bare screen does not. Sourced by tests/e2e/run with the other cases*.sh files.
# shellcheck source-path=SCRIPTDIR
source "$here/monitors.sh"

COLOUR[root]=$MONITORS_ROOT

# Rows of the second monitor below the primary's height, and one beside it, clear of the
# bar's buttons.
second_rows() {  # x colour
    local y
    for y in 400 800 1020; do printf '%s,%s=%s\n' "$1" "$y" "$2"; done
}
second_look() {
    local entry
    for entry in "$@"; do second_rows "${entry%%=*}" "${entry#*=}"; done
}

# Open on the second monitor's right edge, along its whole 1024-pixel height: from x = 2254.
mapfile -t OPEN_SECOND_RIGHT < <(second_look 2253=root 2254=light 2255=white 2256=black 2303=black)
# Hidden there: its two leftmost columns at x = 2302 and 2303.
mapfile -t HIDDEN_SECOND_RIGHT < <(second_look 2254=root 2301=root 2302=light 2303=white)
# Nothing on the primary's right edge.
mapfile -t NOTHING_PRIMARY_RIGHT < <(look 974=root 1000=root 1023=root)

# The helper's window, then the program, and the bar open on the primary's right edge.
start_on_monitors() {
    local helper="${E2E_HELPERS:?}/plain_window.exe" dir
    [ -f "$helper" ] || fail "no $helper: build the mingw-i686 preset"
    [ -f "$SLIDOCK_EXE" ] || fail "no $SLIDOCK_EXE: build the mingw-i686 preset"
    forget_settings
    wine_env
    start_monitors
    trap 'end_session_after plain_window.exe' EXIT
    (cd "$E2E_HELPERS" && exec wine plain_window.exe) >>"$E2E_WORK/wine.log" 2>&1 &
    COLOUR[green]=00a000
    wide_expect_within 30000 "the helper's window" 310,310=green
    dir=$(dirname "$SLIDOCK_EXE")
    (cd "$dir" && exec wine "$(basename "$SLIDOCK_EXE")") >>"$E2E_WORK/wine.log" 2>&1 &
    COLOUR[desktop]=$MONITORS_ROOT
    wide_expect_within 30000 "the bar open on the primary's right edge" "${BAR_OPEN_RIGHT[@]}"
}

# The bar's pop-up menu opens beside the pointer (flipped to its left at the right edge of the
# screen); its one item, "Exit", fills it. It is the program's one visible window, besides the
# bar, larger than a pixel.
exit_on_monitors() {  # x y
    local id name x y w h menu=""
    expect_running_before_exit
    xdotool mousemove "$1" "$2" click 3
    sleep 0.5
    for id in $(xdotool search --onlyvisible --classname slidock.exe 2>/dev/null || true); do
        name=$(xdotool getwindowname "$id" 2>/dev/null || true)
        [ -z "$name" ] || continue
        eval "$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/G_\1=/p')"
        if [ "${G_WIDTH:-1}" -gt 1 ] && [ "${G_HEIGHT:-1}" -gt 1 ]; then
            menu="$G_X $G_Y $G_WIDTH $G_HEIGHT"
        fi
    done
    [ -n "$menu" ] || fail "no pop-up menu after a right click at ($1, $2)"
    read -r x y w h <<<"$menu"
    log "pop-up menu at ${x},${y} ${w}x${h}"
    click $((x + w / 2)) $((y + h / 2))
    expect_program_ended
}

# Dropped on the second monitor's right edge, the bar stands there along its whole height
# (past the primary's 768), hides to its strip there once another window is active, and a
# touch of the strip opens it again.
case_monitors_second_right() {
    start_on_monitors
    drag 1000 300 2290 500
    wide_expect_within 3000 "the bar open on the second monitor's right edge" \
        "${OPEN_SECOND_RIGHT[@]}" "${NOTHING_PRIMARY_RIGHT[@]}"
    click 400 350
    wide_expect_within 3000 "the bar hidden to its strip on the second monitor" \
        "${HIDDEN_SECOND_RIGHT[@]}"
    xdotool mousemove 2303 600
    wide_expect_within 3000 "the bar open again at a touch of its strip" "${OPEN_SECOND_RIGHT[@]}"
    exit_on_monitors 2280 900
}

# The primary's right edge is shared with the second monitor: hidden, the bar's form reaches
# 48 pixels onto it, clipped away by its window region. Nothing of it shows there, the pointer
# there opens nothing (the watch looks every 500 ms), and a touch of the strip opens it.
mapfile -t NOTHING_BESIDE_STRIP < <(look 1024=root 1050=root 1071=root)
case_monitors_shared_edge() {
    start_on_monitors
    click 400 350
    wide_expect_within 3000 "the bar hidden on the primary's right edge, nothing on the second" \
        "${BAR_HIDDEN_RIGHT[@]}" "${NOTHING_BESIDE_STRIP[@]}"
    xdotool mousemove 1040 400
    sleep 1.5
    wide_expect_within 1000 "the bar still hidden with the pointer beside its strip" \
        "${BAR_HIDDEN_RIGHT[@]}" "${NOTHING_BESIDE_STRIP[@]}"
    xdotool mousemove 1023 400
    wide_expect_within 3000 "the bar open at a touch of its strip" "${BAR_OPEN_RIGHT[@]}" \
        "${NOTHING_BESIDE_STRIP[@]}"
    exit_on_monitors 1000 600
}

# Right after a drop on an edge, Wine without a virtual desktop may still hold the bar's window
# at the place where docking first put it, just beyond the edge (the (-50, 0, 0, 768) seen
# after a drop on the left edge), while the X server shows it in its strip: a press there then
# reaches no window of the bar. The cases wait until that has passed, as a user would not
# notice it; the README's section on several monitors says what is known of it.
settle_after_drop() { sleep 2; }

# From the primary's right edge to the second monitor's bottom edge, back to the primary's left
# edge, and onto the second monitor's desktop, where it floats with the pointer 25 pixels right
# of its left edge and 10 below its top.
case_monitors_around() {
    start_on_monitors
    drag 1000 300 1600 1015
    wide_expect_within 3000 "the bar open on the second monitor's bottom edge" \
        1023,1000=root 1024,974=light 1025,975=white 1700,1000=black 2303,1000=black \
        1700,973=root "${NOTHING_PRIMARY_RIGHT[@]}"
    settle_after_drop
    drag 1700 1000 10 400
    wide_expect_within 3000 "the bar open on the primary's left edge" "${BAR_OPEN_LEFT[@]}" \
        1700,1000=root
    settle_after_drop
    drag 25 600 1600 500
    wide_expect_within 3000 "the bar floating on the second monitor" \
        1574,550=root 1575,550=light 1576,551=white 1650,640=black 1654,640=black \
        1655,640=root 1650,649=black 1650,650=root 25,400=root
    exit_on_monitors 1650 640
}
