# shellcheck shell=bash
# One run of the real Slidock.exe under Wine: an Xvfb screen of its own, the program in a
# Wine virtual desktop, the pointer driven with xdotool, and a shutdown that leaves no
# process behind. Sourced by tests/e2e/run, after screen.sh.
#
# Needs: SLIDOCK_EXE (the Windows executable), E2E_PREFIX (the run's Wine prefix) and
# E2E_WORK (a folder for this case's logs and failure screenshots).

# Not "shell": that desktop name would start Wine's own taskbar inside it.
readonly DESKTOP_NAME=slidock
E2E_WINE64_BIN=$(cd "$(dirname "${BASH_SOURCE[0]}")/wine64" && pwd)

xvfb_pid=""

log() { printf 'e2e: %s\n' "$*" >&2; }

now_ms() { date +%s%3N; }

# E2E_WINE_ARCH: win32 (the default) for the 32-bit build, win64 for the 64-bit one, whose
# prefixes are made and run by Wine's 64-bit loader (wine64/ put first on PATH).
wine_env() {
    export WINEPREFIX="$E2E_PREFIX" WINEARCH="${E2E_WINE_ARCH:-win32}" WINEDEBUG=-all
    if [ "$WINEARCH" = win64 ] && [[ $PATH != "$E2E_WINE64_BIN:"* ]]; then
        export PATH="$E2E_WINE64_BIN:$PATH"
    fi
    # No Mono or Gecko: their installers would ask to download and wait for an answer.
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

# ---- The screen ----

start_display() { start_display_sized "$SCREEN_W" "$SCREEN_H"; }

start_display_sized() {  # width height
    local fd_file="$E2E_WORK/display"
    : >"$fd_file"
    # -displayfd makes Xvfb pick a free display and write its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset \
        3>"$fd_file" >"$E2E_WORK/xvfb.log" 2>&1 &
    xvfb_pid=$!
    use_display_of "$fd_file" "$xvfb_pid" Xvfb "$E2E_WORK/xvfb.log"
    shot="$E2E_WORK/screen.rgb"
}

# Waits until the X server PID has written its display number into FD_FILE (-displayfd) and
# makes it the DISPLAY; fails if the server ends or takes over 10 s.
use_display_of() {  # fd_file pid name log
    local deadline=$(($(now_ms) + 10000))
    until [ -s "$1" ]; do
        if [ "$(now_ms)" -gt "$deadline" ] || ! kill -0 "$2" 2>/dev/null; then
            fail "$3 did not start (see $4)"
        fi
        sleep 0.05
    done
    DISPLAY=":$(head -n1 "$1")"
    export DISPLAY
}

# ---- The pointer ----

pointer_to() { xdotool mousemove "$1" "$2"; sleep 0.1; }

click() {  # x y [button]
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click "${3:-1}"
    sleep 0.2
}

# A left-button drag in small steps: Wine sees the move only between separate motion events.
drag() {  # x0 y0 x1 y1
    local steps=20 i
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.15
    for ((i = 1; i <= steps; i++)); do
        xdotool mousemove $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps))
        sleep 0.04
    done
    sleep 0.15
    xdotool mouseup 1
    sleep 0.2
}

# ---- Wine ----

# Unix ids of this prefix's Wine processes whose program is $1 (as Wine shows its command
# line: "Slidock.exe ...", "C:\windows\system32\ping.exe ..."); all of them for "".
# One grep reads every process's environment: a grep for each process took a third of a second
# with 230 processes running, more on a busy machine, and the cases ask often.
wine_pids() {
    local environ dir command
    for environ in $(grep -lzxF "WINEPREFIX=$E2E_PREFIX" /proc/[0-9]*/environ 2>/dev/null); do
        dir=${environ%/environ}
        command=$(tr '\0' ' ' 2>/dev/null <"$dir/cmdline") || continue
        if [[ $command == "$1"* || $command == *\\"$1"* ]]; then echo "${dir#/proc/}"; fi
    done
    return 0
}

program_running() { [ -n "$(wine_pids Slidock.exe)" ]; }

# A run's own copy of a prefix, so that its wineserver and Wine virtual desktop are its own.
# Wine's own libraries, programs and fonts under windows/ (nearly all of a prefix's 600 MB, or
# 1.3 GB for 64-bit Wine) are hard links to the prefix's: Wine and the programs run here only
# read them, and a file put in their place (an installer's, say) replaces the link, not the
# prefix's file. Everything else, the registry that Wine rewrites, the ini files and the users'
# folders above all, is a copy of its own.
copy_prefix() {  # from to
    local from=$1 to
    cp -al "$from" "$2"
    to=$(realpath "$2")
    (cd "$from" && find . -type f ! \( -path './drive_c/windows/*' -regextype posix-extended \
        -iregex '.*\.(dll|exe|drv|sys|acm|cpl|ocx|nls|tlb|ds|fon|ttf|msstyles|com)' \) -print0 |
        xargs -0r cp -a --remove-destination --parents -t "$to")
}

# Runs a command in a work folder of its own, E2E_ROOT/NAME, with its own copy of the prefix:
# E2E_WORK and E2E_PREFIX name them from then on. In a subshell, so that its session has ended
# (its EXIT trap) before the copy goes; a failed run's copy stays to be looked at.
in_prefix_copy() {  # name command...
    local name=$1
    shift
    export E2E_WORK="$E2E_ROOT/$name"
    rm -rf "$E2E_WORK"
    mkdir -p "$E2E_WORK"
    copy_prefix "$E2E_PREFIX" "$E2E_WORK/prefix"
    export E2E_PREFIX="$E2E_WORK/prefix"
    ("$@")
    rm -rf "$E2E_PREFIX"
}

# Runs a Windows program from its own folder in the suite's virtual desktop (made on first use,
# joined afterwards), with the arguments given. Explorer starts it and returns.
in_desktop() {  # exe arguments...
    local exe=$1
    shift
    (cd "$(dirname "$exe")" && exec wine explorer "/desktop=$DESKTOP_NAME,${SCREEN_W}x${SCREEN_H}" \
        "$(basename "$exe")" "$@")
}

# Starts Slidock.exe in the virtual desktop with the arguments given (/remember).
launch_program() {
    in_desktop "$SLIDOCK_EXE" "$@" >>"$E2E_WORK/wine.log" 2>&1 &
}

# The program's settings folder in the prefix (%APPDATA%\Slidock), for each user it has.
settings_folders() {
    local folder
    for folder in "$E2E_PREFIX"/drive_c/users/*/AppData/Roaming/Slidock; do
        [ -d "$folder" ] && echo "$folder"
    done
    return 0
}

# A session starts without the settings that an earlier session of its case left.
forget_settings() {
    local folder
    for folder in $(settings_folders); do rm -rf "$folder"; done
}

# Starts the program on a fresh screen, with the arguments given, and waits until the bar has
# slid open on the right, its left edge at BAR_OPEN_AT (974 for the stored 50 pixels at 96 DPI).
start_session() {
    local open_at=${BAR_OPEN_AT:-974}
    [ -f "$SLIDOCK_EXE" ] ||
        fail "no $SLIDOCK_EXE: build it with 'cmake --preset mingw-i686 && cmake --build --preset mingw-i686'"
    forget_settings
    wine_env
    start_display
    trap end_session EXIT
    launch_program "$@"
    # The bar has painted once its bevel stands where it opens on the right edge. The first
    # start in a new prefix takes a few seconds.
    expect_within 30000 "the bar painted on the right edge" "$open_at,400=light" \
        "$((open_at + 1)),400=white"
    # Nothing else is on the screen yet: its bottom-left corner shows the desktop.
    COLOUR[desktop]=$(pixel 10 $((SCREEN_H - 10)))
    log "started; the desktop's colour is ${COLOUR[desktop]}"
    # The cases tell the bar from the desktop by these colours: a desktop of one of the bar's
    # own would let a bar that is not there pass for one that is, or the other way round.
    local name
    for name in light white black; do
        [ "${COLOUR[desktop]}" != "${COLOUR[$name]}" ] ||
            fail "the desktop's colour ${COLOUR[desktop]} is the bar's own $name"
    done
}

# Chooses "Exit" from the bar's pop-up menu, opened with a right click at x y.
# Before "Exit" is chosen: so that expect_program_ended judges the end of a program that was
# there to end.
expect_running_before_exit() {
    program_running || fail "Slidock.exe is not running before \"Exit\""
}

exit_via_menu() {  # x y
    local before="$E2E_WORK/before-menu.rgb" box deadline
    expect_running_before_exit
    pointer_to "$1" "$2"
    capture && cp "$shot" "$before"
    xdotool click 3
    deadline=$(($(now_ms) + 3000))
    while :; do
        sleep 0.1
        capture
        # The menu opens beside the pointer; farther off, other windows may repaint as
        # the click moves the activation.
        box=$(changed_box "$before" "$shot" "$1" "$2" 120)
        [ -z "$box" ] || break
        [ "$(now_ms)" -lt "$deadline" ] || fail "no pop-up menu after a right click at ($1, $2)"
    done
    # The menu holds the one item "Exit": its middle chooses it.
    read -r mx my mw mh <<<"$box"
    log "pop-up menu at ${mx},${my} ${mw}x${mh}"
    click $((mx + mw / 2)) $((my + mh / 2))
}

expect_program_ended() {
    local deadline=$(($(now_ms) + 10000))
    while program_running; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "Slidock.exe still runs 10 s after \"Exit\""
        sleep 0.1
    done
}

# The EXIT trap: whatever a case left running is ended, by this prefix's own wineserver.
# A case's EXIT trap when a helper program of its own ran beside the bar: the helper outlives
# the program, so it is ended first and the session's shutdown finds only what the case left.
end_session_after() {  # helper.exe
    local status=$? pid
    for pid in $(wine_pids "$1"); do kill "$pid" 2>/dev/null || true; done
    # end_session reads the case's status from $?; errexit would stop the trap right here.
    set +e
    (exit "$status")
    end_session
}

end_session() {
    local status=$?
    trap - EXIT
    if [ "$status" -ne 0 ]; then save_screenshot failure; fi
    if program_running; then log "Slidock.exe still runs: ending it"; fi
    if [ -n "$(wine_pids '')" ]; then
        # After a clean "Exit" the server leaves on its own; after a failure it is told to.
        if [ "$status" -ne 0 ] || ! timeout 30 wineserver -w; then
            wineserver -k 2>/dev/null || true
            timeout 30 wineserver -w || log "wineserver did not end"
        fi
    fi
    # Xephyr's two monitors (monitors.sh), then the screen it stands on.
    if [ -n "${monitors_pid:-}" ]; then
        kill "$monitors_pid" 2>/dev/null || true
        wait "$monitors_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    exit "$status"
}

fail() {
    log "FAILED: $*"
    exit 1
}
