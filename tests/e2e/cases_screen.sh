# shellcheck shell=bash
# The screen changing under the bar: a program in the same virtual desktop changes the display
# mode (Wine resizes its virtual desktop and sends WM_DISPLAYCHANGE), and the bar docks again on
# the new screen's right edge. Sourced by tests/e2e/run with the other cases*.sh files.

# The probe that changes the display mode, built beside the tests by the mingw-i686 preset.
display_probe() {
    local build
    build=$(dirname "$(dirname "$(dirname "$SLIDOCK_EXE")")")
    echo "$build/tests/display-notices.exe"
}

# On an 800 by 600 screen, rows clear of the bar's buttons.
at_small_rows() {  # x colour
    local y
    for y in 200 400 590; do printf '%s,%s=%s\n' "$1" "$y" "$2"; done
}
small_look() {
    local entry
    for entry in "$@"; do at_small_rows "${entry%%=*}" "${entry#*=}"; done
}

case_display_change() {
    local probe
    probe=$(display_probe)
    [ -f "$probe" ] || fail "no $probe: build the mingw-i686 preset"
    start_session
    local open hidden
    mapfile -t open < <(small_look 749=desktop 750=light 751=white 752=black 799=black)
    mapfile -t hidden < <(small_look 749=desktop 797=desktop 798=light 799=white)
    in_desktop "$probe" 3 800x600 >"$E2E_WORK/probe.log" 2>&1 &
    expect_within 10000 "the bar open on the right edge of the 800 by 600 screen" "${open[@]}"
    log "probe: $(tr '\r\n' '  ' <"$E2E_WORK/probe.log")"
    grep -q '^display 800x600' "$E2E_WORK/probe.log" || fail "Wine sent no WM_DISPLAYCHANGE"
    # Still an auto-hiding bar, between the new screen's places.
    click 300 300
    expect_within 2000 "the bar hidden to its strip on the new right edge" "${hidden[@]}"
    xdotool mousemove 799 300
    expect_within 2000 "the bar open again with the pointer on its strip" "${open[@]}"
    exit_via_menu 780 300
    expect_program_ended
}
