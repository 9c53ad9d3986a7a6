# shellcheck shell=bash
# The bar beside another program's desktop toolbar: the helper other_toolbar.exe claims a red
# 60-pixel strip of the right edge, (964, 0, 1024, 768), before Slidock.exe starts. Sourced by
# tests/e2e/run, after cases.sh.

COLOUR[red]=ff0000

# Open beside the toolbar: 50 pixels wide, from x = 914.
mapfile -t BAR_OPEN_INSIDE < <(look 913=desktop 914=light 915=white 916=black 963=black 964=red 1023=red)
# Hidden: its strip at x = 962 and 963; the rest of the form lies beneath the toolbar.
mapfile -t BAR_HIDDEN_INSIDE < <(look 914=desktop 961=desktop 962=light 963=white 964=red 990=red 1011=red 1023=red)

other_toolbar_running() { [ -n "$(wine_pids other_toolbar.exe)" ]; }

# A fresh screen with the other toolbar on it, then the program.
start_beside_toolbar() {
    local helper="${E2E_HELPERS:?}/other_toolbar.exe"
    [ -f "$helper" ] || fail "no $helper: build the mingw-i686 preset"
    forget_settings
    wine_env
    start_display
    trap 'end_session_after other_toolbar.exe' EXIT
    in_desktop "$helper" >>"$E2E_WORK/wine.log" 2>&1 &
    expect_within 30000 "the other toolbar on the right edge" 964,400=red 1023,400=red
    COLOUR[desktop]=$(pixel 10 $((SCREEN_H - 10)))
    launch_program
    expect_within 30000 "the bar open at the other toolbar's inner side" "${BAR_OPEN_INSIDE[@]}"
}

case_beside_toolbar() {
    start_beside_toolbar
    click 600 600
    expect_within 2000 "the hidden bar beneath the other toolbar, its strip beside it" \
        "${BAR_HIDDEN_INSIDE[@]}"
    xdotool mousemove 963 400
    expect_within 2000 "the bar open again with the pointer on its strip" "${BAR_OPEN_INSIDE[@]}"
    other_toolbar_running || fail "the other toolbar ended"
    exit_via_menu 940 400
    expect_program_ended
}
