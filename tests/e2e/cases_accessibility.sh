# shellcheck shell=bash
# What assistive technology reads of the bar under Wine: the helper read_accessible.exe asks,
# from a program of its own as a screen reader does, for the accessible object of the client
# area of the window captioned "Bar" and of each of its child windows (AccessibleObjectFromWindow)
# and prints their roles and names. Sourced by tests/e2e/run with the other cases*.sh files.

accessible_helper() { echo "$E2E_HELPERS/read_accessible.exe"; }

# Runs the helper in the program's virtual desktop for the window of that caption and prints
# its lines once it has ended.
read_accessible() {  # caption
    local helper
    helper=$(accessible_helper)
    [ -f "$helper" ] || fail "no $helper: build the mingw-i686 preset"
    in_desktop "$helper" "$1" >"$E2E_WORK/helper.log" 2>&1
    # Explorer starts it and returns; it prints its lines and ends.
    local deadline=$(($(now_ms) + 15000))
    until [ -z "$(wine_pids read_accessible.exe)" ] && grep -q "^$1: " "$E2E_WORK/helper.log"; do
        [ "$(now_ms)" -lt "$deadline" ] ||
            fail "the helper gave no answer: $(tr '\r\n' '  ' <"$E2E_WORK/helper.log")"
        sleep 0.1
    done
    tr -d '\r' <"$E2E_WORK/helper.log"
}

# The bar answers as a toolbar (ROLE_SYSTEM_TOOLBAR, 22) named "Bar"; its buttons are named by
# their captions. Wine's standard proxy gives the buttons the client area's role (10) where
# Windows' gives push buttons (43), so only their names are checked
# (tests/platform/probes/exceptions.txt).
case_accessible_bar() {
    local output
    start_session
    output=$(read_accessible Bar)
    log "read: $(tr '\n' ';' <<<"$output")"
    grep -qx 'Bar: role 22, name "Bar"' <<<"$output" ||
        fail "the bar does not read as a toolbar named \"Bar\": $output"
    local name
    for name in Buy Monitor Options; do
        grep -Eqx "Button: role [0-9]+, name \"$name\"" <<<"$output" ||
            fail "no button named \"$name\": $output"
    done
    exit_via_menu 1000 400
    expect_program_ended
}
