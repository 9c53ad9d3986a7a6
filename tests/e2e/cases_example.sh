# shellcheck shell=bash
# The example consumer (examples/toolbar), built against the installed package: its
# Toolbar.exe under Wine docks open on the top edge as a navy bar 40 pixels high, reads as a
# toolbar to a screen reader as the demonstration's bar does, and its "Quit" button ends it.
# Sourced by tests/e2e/run; EXAMPLE_EXE names the executable.

example_running() { [ -n "$(wine_pids Toolbar.exe)" ]; }

case_example_toolbar() {
    [ -f "${EXAMPLE_EXE:-}" ] ||
        fail "no example at '${EXAMPLE_EXE:-}': scripts/test-package builds it"
    wine_env
    start_display
    trap end_session EXIT
    (cd "$(dirname "$EXAMPLE_EXE")" && exec wine explorer \
        "/desktop=$DESKTOP_NAME,${SCREEN_W}x${SCREEN_H}" "$(basename "$EXAMPLE_EXE")") \
        >>"$E2E_WORK/wine.log" 2>&1 &
    COLOUR[navy]=000080
    # The bar's colour from the left edge to the right one, clear of its label and button.
    expect_within 30000 "the example's bar open on the top edge" 2,2=navy 512,20=navy 1021,39=navy
    COLOUR[desktop]=$(pixel 10 $((SCREEN_H - 10)))
    expect_within 0 "the desktop right below the bar" 2,40=desktop 512,40=desktop 1021,40=desktop
    # "Quit" stands at (100, 8), 75 by 25 pixels, in the button face's colour.
    expect_within 0 "the Quit button on the bar" 110,12!navy 170,28!navy
    # The component's doing, in a program of its own (read_accessible in cases_accessibility.sh).
    local output
    output=$(read_accessible Toolbar)
    grep -qx 'Toolbar: role 22, name "Toolbar"' <<<"$output" ||
        fail "the example's bar does not read as a toolbar named \"Toolbar\": $output"
    grep -Eqx 'Button: role [0-9]+, name "Quit"' <<<"$output" || fail "no button named \"Quit\": $output"
    click 137 20
    local deadline=$(($(now_ms) + 10000))
    while example_running; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "Toolbar.exe still runs 10 s after \"Quit\""
        sleep 0.1
    done
    # The virtual desktop may close with its last program, so the screen may show either it or
    # the bare X screen: only the bar's colour must be gone.
    expect_within 2000 "no bar left on the top edge" 2,2!navy 512,20!navy 1021,39!navy
}
