# shellcheck shell=bash
# The bar at 125 % and 150 % (120 and 144 DPI): each case runs in a prefix of its own scale
# (LogPixels set in its registry, see run prefix DPI). The bar is its 50 units thick in pixels
# of the scale, 63 and 75, and no button is cut, at start-up and after a drag to the top edge;
# a WM_DPICHANGED posted to it (Wine 8 sends none) docks it anew at the scale it names. Sourced
# by tests/e2e/run with the other cases*.sh files.

# The probe that posts WM_DPICHANGED, built beside the other helpers.
post_dpi_helper() { echo "$E2E_HELPERS/post_dpichanged.exe"; }

# The buttons' frames along a line of the bar, as "start end" runs of non-black pixels.
runs_of() {  # colours, one a line -> "first last" of each run, counted from 0
    awk '$1 != "000000" && start < 0 { start = NR - 1 }
         $1 == "000000" && start >= 0 { print start, NR - 2; start = -1 }
         BEGIN { start = -1 } END { if (start >= 0) print start, NR - 1 }'
}

# A button that the bar's window cuts ends in its face; a whole one ends in its frame. So the
# last pixel of a run of a button's pixels along a line must differ from the one 3 before it.
expect_whole() {  # what first last, with the line's colours in $line_colours
    local end=${line_colours[$3]} face=${line_colours[$(($3 - 3))]}
    [ "$end" != "$face" ] || fail "$1 is cut: it ends at $3 in its face colour $face"
}

# On the open right bar of thickness t: three buttons down its column, each ending in its frame
# inside the bar, to the right and below.
expect_column_fits() {  # t
    local left=$((SCREEN_W - $1)) buttons entry first last line_colours across
    capture
    # A few pixels into the buttons, left of their captions.
    local down_colours
    mapfile -t down_colours < <(column $((left + 7)) 0 400)
    mapfile -t buttons < <(printf '%s\n' "${down_colours[@]:2}" | runs_of)
    [ "${#buttons[@]}" -eq 3 ] || fail "the bar shows ${#buttons[@]} buttons down x $((left + 7)), not 3"
    for entry in "${buttons[@]}"; do
        read -r first last <<<"$entry"
        line_colours=("${down_colours[@]}")
        expect_whole "a button at x $((left + 7)) (its bottom)" $((first + 2)) $((last + 2))
        # Just below its top frame, above its caption: from the bevel to the screen's edge.
        mapfile -t line_colours < <(region 0 $((first + 4)) "$SCREEN_W" 1 | fold -w6)
        mapfile -t across < <(printf '%s\n' "${line_colours[@]:$((left + 2))}" | runs_of)
        read -r first last <<<"${across[-1]}"
        log "a button ends at x $((left + 2 + last)) on row $((${entry%% *} + 6))"
        expect_whole "a button on row $((${entry%% *} + 6))" $((left + 2 + first)) $((left + 2 + last))
    done
}

# On the open top bar of thickness t: three buttons along its row, each ending in its frame
# inside the bar.
expect_row_fits() {  # t
    local t=$1 down first last line_colours buttons entry
    capture
    # Down "Buy", a few pixels into it.
    mapfile -t line_colours < <(column 8 0 $((t - 1)))
    mapfile -t down < <(printf '%s\n' "${line_colours[@]:2}" | runs_of)
    [ "${#down[@]}" -eq 1 ] || fail "${#down[@]} runs of button pixels down x 8, not 1"
    read -r first last <<<"${down[0]}"
    log "the buttons stand from y $((first + 2)) to $((last + 2))"
    [ $((last + 2)) -lt $((t - 1)) ] || fail "the buttons reach the top bar's bottom"
    expect_whole "\"Buy\" (its bottom)" $((first + 2)) $((last + 2))
    mapfile -t line_colours < <(region 0 $((first + 4)) "$SCREEN_W" 1 | fold -w6)
    mapfile -t buttons < <(printf '%s\n' "${line_colours[@]:2}" | runs_of)
    [ "${#buttons[@]}" -eq 3 ] || fail "the top bar shows ${#buttons[@]} buttons along y $((first + 4)), not 3"
    for entry in "${buttons[@]}"; do
        read -r first last <<<"$entry"
        expect_whole "a button along the top bar" $((first + 2)) $((last + 2))
    done
}

bar_open_right() {  # t -> the look of the open right bar t pixels thick
    local x=$((SCREEN_W - $1))
    look $((x - 1))=desktop "$x=light" $((x + 1))=white $((x + 2))=black 1023=black
}

bar_open_top() {  # t
    local x
    for x in 300 700 1000; do
        printf '%s\n' "$x,0=light" "$x,1=white" "$x,$(($1 - 1))=black" "$x,$1=desktop"
    done
}

# In the prefix of the case's scale, which its name gives (scale-DPI).
scale_case() {  # thickness
    local dpi=${E2E_PREFIX_DPI:-} t=$1 open top
    [ -n "$dpi" ] || fail "the case runs in the 96-DPI prefix: name it scale-DPI"
    BAR_OPEN_AT=$((SCREEN_W - t)) start_session
    mapfile -t open < <(bar_open_right "$t")
    expect_within 2000 "the bar open on the right, $t pixels thick" "${open[@]}"
    expect_column_fits "$t"
    save_screenshot "open-right-$dpi"
    drag $((SCREEN_W - 5)) 600 512 5
    mapfile -t top < <(bar_open_top "$t")
    expect_within 3000 "the bar docked open on the top edge, $t pixels thick" "${top[@]}"
    expect_row_fits "$t"
    exit_via_menu 900 $((t / 2))
    expect_program_ended
}

case_scale_120() { scale_case 63; }
case_scale_144() { scale_case 75; }

# At 96 DPI the bar is told that its window is now of 144: it docks anew 75 pixels thick, open
# as it stood, its buttons scaled with it and still whole.
case_dpi_message() {
    local helper open
    helper=$(post_dpi_helper)
    [ -f "$helper" ] || fail "no $helper: build the mingw-i686 preset"
    start_session
    save_screenshot open-right-96
    # In the bar's virtual desktop, where its window is to be found.
    in_desktop "$helper" 144 >"$E2E_WORK/helper.log" 2>&1
    # Explorer starts it and returns; it reports once it has posted.
    local deadline=$(($(now_ms) + 10000))
    until grep -q '^posted WM_DPICHANGED 144' "$E2E_WORK/helper.log"; do
        [ "$(now_ms)" -lt "$deadline" ] ||
            fail "the helper did not post: $(tr '\r\n' '  ' <"$E2E_WORK/helper.log")"
        sleep 0.1
    done
    mapfile -t open < <(bar_open_right 75)
    expect_within 3000 "the bar open on the right, 75 pixels thick" "${open[@]}"
    expect_column_fits 75
    exit_via_menu 1000 400
    expect_program_ended
}
