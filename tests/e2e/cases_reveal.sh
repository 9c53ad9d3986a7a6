# shellcheck shell=bash
# The key that reveals the bar, under Wine: Win+Shift+B (RegisterHotKey) opens the hidden bar
# wherever the activation is, and Escape sends it back to its strip; a key renamed in Options
# replaces the old; a key that another program holds (the helper hold_hotkey.exe) is said to be
# taken in Options, and the program works without it.
# Sourced by tests/e2e/run with the other cases*.sh files.

COLOUR[blue]=0000ff
COLOUR[yellow]=ffff00

# The line above the Options window's group box where it says what became of the key: whether
# any of its pixels is black (text).
reveal_key_told() {
    capture
    region $((OPTIONS_X + 8)) "$OPTIONS_Y" 400 16 |
        awk '{ for (i = 1; i + 5 <= length($0); i += 6) if (substr($0, i, 6) == "000000") found = 1 }
             END { exit !found }'
}

open_options_at_reveal_box() {
    click_bar_button 3 Options
    expect_within 3000 "the Options window with the reveal key's box" \
        "$OPTIONS_REVEAL_BOX=white" "$OPTIONS_FACE!black" "$OPTIONS_FACE!desktop"
}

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
    open_options_at_reveal_box
    ! reveal_key_told || fail "the Options window tells of a key that is free"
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

case_reveal_key_taken() {
    local helper="${E2E_HELPERS:?}/hold_hotkey.exe"
    [ -f "$helper" ] || fail "no $helper: build the mingw-i686 preset"
    forget_settings
    wine_env
    start_display
    trap 'end_session_after hold_hotkey.exe' EXIT
    in_desktop "$helper" >>"$E2E_WORK/wine.log" 2>&1 &
    expect_within 30000 "the other program holding Win+Shift+B" 50,690=blue
    COLOUR[desktop]=$(pixel 10 $((SCREEN_H - 10)))
    launch_program
    expect_within 30000 "the bar open on the right" "${BAR_OPEN_RIGHT[@]}"
    open_options_at_reveal_box
    reveal_key_told || fail "the Options window does not tell that the key is taken"
    click 600 700
    expect_within 2000 "the bar hidden once it lost the activation" "${BAR_HIDDEN_RIGHT[@]}"
    xdotool key super+shift+b
    expect_within 2000 "Win+Shift+B reaching the other program" 50,690=yellow
    sleep 0.5
    expect_within 0 "the bar still hidden" "${BAR_HIDDEN_RIGHT[@]}"
    # Without its key the program goes on as before.
    xdotool mousemove 1023 400
    expect_within 2000 "the bar open with the pointer on its strip" "${BAR_OPEN_RIGHT[@]}"
    exit_via_menu 1000 400
    expect_program_ended
}
