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
    type_options_width 120
    xdotool key Return
    expect_bar_redocked_120_wide Return
    # Back in the Options window, Escape closes it: its face gives way to the desktop.
    click "${OPTIONS_WIDTH_BOX%,*}" "${OPTIONS_WIDTH_BOX#*,}"
    xdotool key Escape
    expect_within 2000 "the Options window closed by Escape" "$OPTIONS_FACE=desktop"
    exit_via_menu 1000 400
    expect_program_ended
}
