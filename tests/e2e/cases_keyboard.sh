# shellcheck shell=bash
# The keyboard under Wine: Escape during a drag puts the bar back on its edge, and the release
# that follows drops nothing; in the Options window Return applies and Escape closes it.
# Sourced by tests/e2e/run with the other cases*.sh files.

case_drag_escape() {
    start_session
    local steps=20 i
    xdotool mousemove 1000 400
    sleep 0.1
    xdotool mousedown 1
    sleep 0.15
    for ((i = 1; i <= steps; i++)); do
        xdotool mousemove $((1000 - 990 * i / steps)) 400
        sleep 0.04
    done
    expect_within 2000 "the bar shown on the left edge while the button is held" "${BAR_OPEN_LEFT[@]}"
    xdotool key Escape
    expect_within 2000 "the bar back on the right edge after Escape" "${BAR_OPEN_RIGHT[@]}"
    xdotool mouseup 1
    sleep 0.5
    expect_within 0 "the bar still on the right edge after the release" "${BAR_OPEN_RIGHT[@]}"
    exit_via_menu 1000 400
    expect_program_ended
}

case_options_keys() {
    start_session
    click_bar_button 2 Options
    # As in the options-width case: "Width" is SpinEdit5 in GroupBox2 (8, 16) at (136, 96).
    local width_x=$((OPTIONS_X + 8 + 136 + 40)) width_y=$((OPTIONS_Y + 16 + 96 + 13))
    local inside=$((OPTIONS_X + 8 + 20)),$((OPTIONS_Y + 16 + 210))
    expect_within 3000 "the Options window with the Width box" "$width_x,$width_y=white" \
        "$inside!black" "$inside!desktop"
    click "$width_x" "$width_y"
    xdotool key End BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 50 120
    xdotool key Return
    expect_within 3000 "the bar hidden again after Return applied" "${BAR_HIDDEN_RIGHT[@]}"
    xdotool mousemove 1023 600
    local wide
    mapfile -t wide < <(look 903=desktop 904=light 905=white 906=black 974=black 1023=black)
    expect_within 2000 "the bar open 120 pixels wide" "${wide[@]}"
    # Back in the Options window, Escape closes it: its face gives way to the desktop.
    click "$width_x" "$width_y"
    xdotool key Escape
    expect_within 2000 "the Options window closed by Escape" "$inside=desktop"
    exit_via_menu 1000 400
    expect_program_ended
}
