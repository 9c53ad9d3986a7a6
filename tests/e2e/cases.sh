# shellcheck shell=bash
# The end-to-end cases of the bar: each function case_NAME is one CTest test (tests/e2e/
# CMakeLists.txt lists them from every cases*.sh). Every case starts the program on a fresh
# 1024x768 screen, drives it, checks pixels and ends it through its own pop-up menu. Sourced by
# tests/e2e/run.

# ---- What the screen shows (looks, see screen.sh) ----

# The bar form paints a bevel on its left and top edges: a light grey line outside a white
# one, black inside; nothing on its right and bottom edges. Rows 200 and below are clear of
# its buttons on every side.
rows=(200 400 700)
at_rows() {  # x colour -> the point on each row
    local y
    for y in "${rows[@]}"; do printf '%s,%s=%s\n' "$1" "$y" "$2"; done
}
look() {  # x=colour... -> the points on each row
    local entry
    for entry in "$@"; do at_rows "${entry%%=*}" "${entry#*=}"; done
}

# Open on the right: 50 pixels wide, from x = 974.
mapfile -t BAR_OPEN_RIGHT < <(look 973=desktop 974=light 975=white 976=black 1023=black)
# Hidden on the right: its two leftmost columns are the strip at x = 1022 and 1023.
mapfile -t BAR_HIDDEN_RIGHT < <(look 974=desktop 1021=desktop 1022=light 1023=white)
# Open on the left, from x = 0; nothing left on the right edge.
mapfile -t BAR_OPEN_LEFT < <(look 0=light 1=white 2=black 49=black 50=desktop 1022=desktop 1023=desktop)
# Hidden on the left: its two rightmost columns stay, without a bevel.
mapfile -t BAR_HIDDEN_LEFT < <(look 0=black 1=black 2=desktop 1023=desktop)
# No bar anywhere on the right edge.
mapfile -t NO_BAR_RIGHT < <(look 974=desktop 1022=desktop 1023=desktop)

# ---- Where the program's windows stand ----

# Wine's default non-client metrics: the caption bar, the sizing frame of the Options window
# and the dialog frame of the Monitor window.
readonly CAPTION=19 SIZE_FRAME=4 DIALOG_FRAME=3
# Client origins from the stored designs' places (UMon.dfm: 165, 87; UOption.dfm: 314, 144).
readonly MONITOR_X=$((165 + DIALOG_FRAME)) MONITOR_Y=$((87 + DIALOG_FRAME + CAPTION))
readonly OPTIONS_X=$((314 + SIZE_FRAME)) OPTIONS_Y=$((144 + SIZE_FRAME + CAPTION))

# The bar's buttons on the open right bar, top to bottom, as "middle-x middle-y" lines. The
# bar lays them out 4 pixels into itself, so its column 4 runs down their frames, clear of their
# captions: each run of non-black pixels there below the bevel is one button.
bar_buttons() {
    capture
    column 978 2 199 | awk '
        BEGIN { start = -1 }
        $1 != "000000" && start < 0 { start = NR + 1 }
        $1 == "000000" && start >= 0 { print 990, int((start + NR) / 2); start = -1 }'
}

# Clicks the n-th button (1 = top) of the open right bar; they stand in the column of a
# vertical bar: "Buy", "Monitor", "Options".
click_bar_button() {  # n name
    local buttons
    mapfile -t buttons < <(bar_buttons)
    [ "${#buttons[@]}" -eq 3 ] || fail "the bar shows ${#buttons[@]} buttons, not 3"
    log "\"$2\" at ${buttons[$1 - 1]}"
    # shellcheck disable=SC2086  # "x y"
    click ${buttons[$1 - 1]}
}

# ---- The cases ----

case_startup() {
    start_session
    expect_within 1000 "the bar open on the right, 50 pixels wide" "${BAR_OPEN_RIGHT[@]}"
    exit_via_menu 1000 400
    expect_program_ended
}

case_hover() {
    start_session
    # The bar was shown active; it stays open until another window takes the activation.
    click 600 600
    expect_within 2000 "the bar hidden once it lost the activation" "${BAR_HIDDEN_RIGHT[@]}"
    xdotool mousemove 1023 400
    expect_within 2000 "the bar open with the pointer on its strip" "${BAR_OPEN_RIGHT[@]}"
    xdotool mousemove 600 400
    # The watch looks every 500 ms and a closing slide of 50 pixels takes ten 10 ms steps; the
    # bound leaves a loaded machine ample room, so that what is judged is that the bar closes
    # by itself, not how fast (bench/run measures that).
    expect_within 5000 "the bar back to its strip once the pointer has left" \
        "${BAR_HIDDEN_RIGHT[@]}"
    xdotool mousemove 1023 300
    expect_within 2000 "the bar open again with the pointer on its strip" "${BAR_OPEN_RIGHT[@]}"
    exit_via_menu 1000 400
    expect_program_ended
}

case_drag_left() {
    start_session
    drag 1000 400 10 400
    expect_within 3000 "the bar docked open on the left edge" "${BAR_OPEN_LEFT[@]}"
    # Still an auto-hiding bar: once it has lost the activation it retreats to its strip.
    click 600 600
    expect_within 2000 "the left bar hidden to its strip" "${BAR_HIDDEN_LEFT[@]}"
    xdotool mousemove 0 400
    expect_within 2000 "the left bar open with the pointer on its strip" "${BAR_OPEN_LEFT[@]}"
    exit_via_menu 25 400
    expect_program_ended
}

case_drag_desktop() {
    start_session
    # Dragged off an edge, the 80 by 160 window hangs from the pointer 25 pixels right of its
    # left edge (half the edge width) and 10 below its top.
    drag 1000 400 500 400
    # shellcheck disable=SC2054  # the commas are inside each "x,y=colour"
    local floating=(474,400=desktop 475,400=light 476,400=white 477,400=black
        554,400=black 555,400=desktop 540,389=desktop 540,390=light 540,391=white
        540,549=black 540,550=desktop "${NO_BAR_RIGHT[@]}")
    expect_within 3000 "an 80 by 160 window at (475, 390) under the pointer" "${floating[@]}"
    # On the desktop it neither hides nor slides when the pointer leaves.
    pointer_to 800 650
    sleep 1
    expect_within 0 "the floating window where it was dropped" "${floating[@]}"
    exit_via_menu 520 480
    expect_program_ended
}

# In the Options window: "Width" is SpinEdit5 in GroupBox2 (8, 16) at (136, 96); inside the
# group box, clear of its controls (between "Delta" and the speeds' box), the window's face
# shows through.
OPTIONS_WIDTH_BOX=$((OPTIONS_X + 8 + 136 + 40)),$((OPTIONS_Y + 16 + 96 + 13))
OPTIONS_FACE=$((OPTIONS_X + 8 + 220)),$((OPTIONS_Y + 16 + 30))
# The reveal key's box, Edit1 in GroupBox2 at (80, 200), and the line above the group box
# where the window says what became of the key.
OPTIONS_REVEAL_BOX=$((OPTIONS_X + 8 + 80 + 52)),$((OPTIONS_Y + 16 + 200 + 12))
# The bar open on the right at the width 120.
mapfile -t BAR_OPEN_RIGHT_120 < <(look 903=desktop 904=light 905=white 906=black 974=black 1023=black)

# Opens the Options window from the bar and types a number into its "Width" box.
type_options_width() {  # number
    click_bar_button 3 Options
    expect_within 3000 "the Options window with the Width box" "$OPTIONS_WIDTH_BOX=white" \
        "$OPTIONS_FACE!black" "$OPTIONS_FACE!desktop"
    click "${OPTIONS_WIDTH_BOX%,*}" "${OPTIONS_WIDTH_BOX#*,}"
    xdotool key End BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 50 "$1"
}

# The bar docks again at its new width: open at once, hidden again since the pointer is away
# and the Options window is active, then opened on its strip.
expect_bar_redocked_120_wide() {  # how it was applied
    expect_within 3000 "the bar hidden again after $1" "${BAR_HIDDEN_RIGHT[@]}"
    xdotool mousemove 1023 600
    expect_within 2000 "the bar open 120 pixels wide" "${BAR_OPEN_RIGHT_120[@]}"
}

case_options_width() {
    start_session
    type_options_width 120
    # "Apply" at (192, 200) in the group box, 75x25.
    click $((OPTIONS_X + 8 + 192 + 37)) $((OPTIONS_Y + 16 + 200 + 12))
    expect_bar_redocked_120_wide Apply
    exit_via_menu 1000 400
    expect_program_ended
}

case_monitor() {
    start_session
    local inside=("$((MONITOR_X + 4)),$((MONITOR_Y + 4))" "$((MONITOR_X + 370)),$((MONITOR_Y + 70))")
    # shellcheck disable=SC2054
    local outside=(163,100=desktop 546,100=desktop)
    expect_within 0 "no Monitor window before \"Monitor\"" "${inside[@]/%/=desktop}"
    click_bar_button 2 Monitor
    expect_within 3000 "the Monitor window at its designed place" "${inside[@]/%/!desktop}" \
        "${outside[@]}"
    # Its state label (Label4 at 152, 48) follows the bar: "Open" now, "Close" once it hides.
    local state=($((MONITOR_X + 148)) $((MONITOR_Y + 44)) 72 26) side=($((MONITOR_X + 204)) $((MONITOR_Y + 12)) 72 26)
    capture
    local open side_before
    open=$(region_digest "${state[@]}")
    side_before=$(region_digest "${side[@]}")
    xdotool mousemove 600 600
    expect_within 2000 "the bar hidden with the Monitor window active" "${BAR_HIDDEN_RIGHT[@]}"
    expect_region 1000 "the state label changed when the bar hid" differs "$open" "${state[@]}"
    xdotool mousemove 1023 650
    expect_within 2000 "the bar open on its strip" "${BAR_OPEN_RIGHT[@]}"
    expect_region 1000 "the state label shows \"Open\" again" same "$open" "${state[@]}"
    expect_region 0 "the side label unchanged" same "$side_before" "${side[@]}"
    exit_via_menu 1000 400
    expect_program_ended
}

case_exit() {
    start_session
    # A second program keeps the virtual desktop, and with it the shell's record of desktop
    # toolbars, alive after the bar's program has ended.
    (cd / && exec wine explorer "/desktop=$DESKTOP_NAME,${SCREEN_W}x${SCREEN_H}" \
        ping -n 120 127.0.0.1) >>"$E2E_WORK/wine.log" 2>&1 &
    local deadline=$(($(now_ms) + 10000))
    until [ -n "$(wine_pids ping)" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "the keeper did not start"
        sleep 0.1
    done
    local desktop
    desktop=$(desktop_window)
    [ -n "$desktop" ] || fail "no virtual desktop window found while the program runs"
    exit_via_menu 1000 400
    expect_program_ended
    expect_within 2000 "no bar left on the screen" "${NO_BAR_RIGHT[@]}"
    [ "$(desktop_window)" = "$desktop" ] || fail "the virtual desktop did not outlive the program"
    # A registration left behind would still claim the right edge's strip: the new bar would
    # then open 2 pixels further left.
    launch_program
    expect_within 10000 "a new bar open on the whole right edge" "${BAR_OPEN_RIGHT[@]}"
    exit_via_menu 1000 400
    expect_program_ended
    local pid
    for pid in $(wine_pids ping); do kill "$pid" 2>/dev/null || true; done
}

# The X window of the Wine virtual desktop.
desktop_window() {
    xwininfo -root -tree | awk -v name="\"$DESKTOP_NAME - Wine desktop\":" 'index($0, name) { print $1 }'
}
