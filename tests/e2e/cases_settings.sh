# shellcheck shell=bash
# The program keeps its bar between runs, in %APPDATA%\Slidock\Slidock.ini of the prefix, only
# when started with /remember; by default it reads and writes no file.
# Sourced by tests/e2e/run with the other cases*.sh files.

# Open on the top edge, 50 pixels high: the bevel along its top, black below; columns 400 and
# up are clear of its buttons.
# shellcheck disable=SC2054  # the commas are inside each "x,y=colour"
BAR_OPEN_TOP=()
for x in 400 700 1000; do
    BAR_OPEN_TOP+=("$x,0=light" "$x,1=white" "$x,2=black" "$x,49=black" "$x,50=desktop")
done

case_settings_remembered() {
    start_session /remember
    drag 1000 400 600 5
    expect_within 3000 "the bar docked open on the top edge" "${BAR_OPEN_TOP[@]}" "${NO_BAR_RIGHT[@]}"
    exit_via_menu 700 25
    expect_program_ended
    local file
    file="$(settings_folders)/Slidock.ini"
    [ -f "$file" ] || fail "no settings file in the prefix after \"Exit\""
    log "settings: $(tr -d '\r' <"$file" | tr '\n' ' ')"
    grep -q '^ScreenSide=Top' "$file" || fail "the settings file does not hold the top edge"
    launch_program /remember
    expect_within 30000 "the bar open on the top edge at the next start" "${BAR_OPEN_TOP[@]}" \
        "${NO_BAR_RIGHT[@]}"
    exit_via_menu 700 25
    expect_program_ended
}

case_settings_not_kept_unasked() {
    start_session
    drag 1000 400 600 5
    expect_within 3000 "the bar docked open on the top edge" "${BAR_OPEN_TOP[@]}" "${NO_BAR_RIGHT[@]}"
    exit_via_menu 700 25
    expect_program_ended
    [ -z "$(settings_folders)" ] || fail "a settings folder without /remember: $(settings_folders)"
    # A file that is there is neither read nor changed.
    local folder
    folder="$E2E_PREFIX/drive_c/users/$(id -un)/AppData/Roaming/Slidock"
    mkdir -p "$folder"
    printf '[Bar]\r\nScreenSide=Top\r\n' >"$folder/Slidock.ini"
    cp "$folder/Slidock.ini" "$E2E_WORK/held.ini"
    launch_program
    expect_within 30000 "the bar open on the right at the next start" "${BAR_OPEN_RIGHT[@]}"
    exit_via_menu 1000 400
    expect_program_ended
    cmp -s "$folder/Slidock.ini" "$E2E_WORK/held.ini" || fail "the settings file was changed"
}
