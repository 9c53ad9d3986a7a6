# shellcheck shell=bash
# The key that reveals the bar, under Wine: Win+Shift+B (RegisterHotKey) opens the hidden bar
# wherever the activation is, and Escape sends it back to its strip.
# Sourced by tests/e2e/run with the other cases*.sh files.

case_reveal_key() {
    start_session
    click 600 600
    expect_within 2000 "the bar hidden once it lost the activation" "${BAR_HIDDEN_RIGHT[@]}"
    xdotool key super+shift+b
    expect_within 2000 "the bar open after Win+Shift+B" "${BAR_OPEN_RIGHT[@]}"
    # The pointer stays away and the bar open: it is active, revealed.
    sleep 1
    expect_within 0 "the bar still open a second later" "${BAR_OPEN_RIGHT[@]}"
    xdotool key Escape
    expect_within 3000 "the bar back on its strip after Escape" "${BAR_HIDDEN_RIGHT[@]}"
    # Again: the key is the program's for as long as it runs.
    xdotool key super+shift+b
    expect_within 2000 "the bar open after Win+Shift+B once more" "${BAR_OPEN_RIGHT[@]}"
    exit_via_menu 1000 400
    expect_program_ended
}

# A key renamed in Options replaces the old one at "Apply".
case_reveal_key_renamed() {
    start_session
    click_bar_button 3 Options
    expect_within 3000 "the Options window with the reveal key's box" \
        "$OPTIONS_REVEAL_BOX=white" "$OPTIONS_FACE!black" "$OPTIONS_FACE!desktop"
    click "${OPTIONS_REVEAL_BOX%,*}" "${OPTIONS_REVEAL_BOX#*,}"
    xdotool key End shift+Home BackSpace
    xdotool type --delay 50 "Ctrl+Alt+R"
    xdotool key Return
    sleep 0.5
    click 600 700
    expect_within 2000 "the bar hidden once it lost the activation" "${BAR_HIDDEN_RIGHT[@]}"
    xdotool key super+shift+b
    sleep 1
    expect_within 0 "the bar still hidden after the old key" "${BAR_HIDDEN_RIGHT[@]}"
    xdotool key ctrl+alt+r
    expect_within 2000 "the bar open after Ctrl+Alt+R" "${BAR_OPEN_RIGHT[@]}"
    xdotool key Escape
    expect_within 3000 "the bar back on its strip after Escape" "${BAR_HIDDEN_RIGHT[@]}"
    exit_via_menu 1023 400
    expect_program_ended
}
