# shellcheck shell=bash
# The program as users get it: the installer, the uninstaller and the portable archive. Each
# case installs into its own copy of the run's prefix (tests/e2e/run makes it), so that what
# it installs reaches no other case. Sourced by tests/e2e/run, after cases.sh (whose screen
# looks it uses).
#
# Needs besides the suite's own: SLIDOCK_INSTALLER, SLIDOCK_ARCHIVE, SLIDOCK_VERSION,
# SLIDOCK_SHIPPED_EXE (the executable as the installer and the archive of this build carry it)
# and SLIDOCK_VERSION_INFO (the probe that prints an executable's version resource). The one
# installer installs the build that fits the prefix: the 64-bit program in a 64-bit prefix.

readonly PACKAGES_HINT="build the target installer of the mingw-x86_64 preset, then of mingw-i686"
readonly UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Slidock'

# The case's prefix, fresh from the run's. No display yet: the silent installer opens no
# window.
fresh_prefix() {
    local file
    for file in "$SLIDOCK_INSTALLER" "$SLIDOCK_ARCHIVE" "$SLIDOCK_SHIPPED_EXE" "$SLIDOCK_VERSION_INFO"; do
        [ -f "$file" ] || fail "no $file: $PACKAGES_HINT"
    done
    # Wine's menu builder would copy the Start menu's shortcuts into this machine's desktop
    # menus: here they land in the case's folder.
    export XDG_DATA_HOME="$E2E_WORK/xdg" XDG_CONFIG_HOME="$E2E_WORK/xdg-config"
    # Nothing reaches a display of the person running the suite; start_session makes the
    # case's own screen when the program runs.
    unset DISPLAY
    wine_env
    trap end_session EXIT
    INSTALL_DIR="$(unix_folder LOCALAPPDATA)/Programs/Slidock"
    SHORTCUT="$(unix_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Slidock.lnk"
    SETTINGS="$(unix_folder APPDATA)/Slidock/Slidock.ini"
}

# The Unix path of a Windows folder named by its environment variable.
unix_folder() {  # NAME
    local windows
    windows=$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
    winepath -u "$windows" 2>/dev/null
}

# Runs a program silently to its end: the uninstaller, without _?=, hands its work to a copy
# of itself in the temporary folder and returns at once, so it is the prefix's server that
# tells.
run_silently() {  # windows-or-unix-path arguments...
    log "running $*"
    timeout 60 wine "$@" >>"$E2E_WORK/wine.log" 2>&1 || fail "$1 failed"
    timeout 60 wineserver -w || fail "$1 did not finish within 60 s"
}

registry_value() {  # name -> its data, or nothing when the key or the value is missing
    wine reg query "$UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

expect_installed() {
    local file
    for file in Slidock.exe README.txt LICENSE.txt Uninstall.exe; do
        [ -f "$INSTALL_DIR/$file" ] || fail "no $file in $INSTALL_DIR"
    done
    cmp -s "$INSTALL_DIR/Slidock.exe" "$SLIDOCK_SHIPPED_EXE" ||
        fail "the installed Slidock.exe is not $SLIDOCK_SHIPPED_EXE"
    [ -f "$SHORTCUT" ] || fail "no Start menu shortcut at $SHORTCUT"
    local windows_dir
    windows_dir=$(winepath -w "$INSTALL_DIR" 2>/dev/null | tr -d '\r')
    expect_value DisplayName "Slidock"
    expect_value DisplayVersion "$SLIDOCK_VERSION"
    expect_value Publisher "The Slidock developers"
    expect_value DisplayIcon "$windows_dir\\Slidock.exe,0"
    expect_value UninstallString "\"$windows_dir\\Uninstall.exe\""
    expect_value QuietUninstallString "\"$windows_dir\\Uninstall.exe\" /S _?=$windows_dir"
}

# Runs the registry's QuietUninstallString as a silent caller does, waiting for its end only;
# returns its exit status.
run_quiet_uninstall() {
    local line args status=0
    line=$(registry_value QuietUninstallString)
    [[ $line =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "QuietUninstallString is \"$line\""
    read -ra args <<<"${BASH_REMATCH[2]}"
    log "running the QuietUninstallString $line"
    timeout 60 wine "${BASH_REMATCH[1]}" "${args[@]}" >>"$E2E_WORK/wine.log" 2>&1 || status=$?
    return "$status"
}

# Whether the Start menu shortcut starts the program with /remember (its arguments are kept
# as UTF-16 in the shortcut's file).
shortcut_remembers() {
    tr -d '\0' <"$SHORTCUT" | grep -q /remember
}

expect_value() {  # name data
    local data
    data=$(registry_value "$1")
    [ "$data" = "$2" ] || fail "$UNINSTALL_KEY $1 is \"$data\", not \"$2\""
}

expect_uninstalled() {
    [ ! -e "$INSTALL_DIR" ] || fail "$INSTALL_DIR is still there: $(ls -A "$INSTALL_DIR")"
    [ ! -e "$SHORTCUT" ] || fail "the Start menu shortcut is still there"
    if wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1; then fail "$UNINSTALL_KEY is still there"; fi
}

# What the version probe prints of an executable, NAME=VALUE a line.
version_of() {  # unix-path
    wine "$SLIDOCK_VERSION_INFO" "$1" 2>/dev/null | tr -d '\r'
}

case_install_and_run() {
    fresh_prefix
    run_silently "$SLIDOCK_INSTALLER" /S
    expect_installed
    if shortcut_remembers; then fail "the shortcut passes /remember unasked"; fi
    local version
    version=$(version_of "$INSTALL_DIR/Slidock.exe")
    log "the installed program's version: $(echo "$version" | tr '\n' ' ')"
    grep -qxF "ProductVersion=$SLIDOCK_VERSION" <<<"$version" ||
        fail "the installed Slidock.exe is not version $SLIDOCK_VERSION"
    grep -qxF "ProductName=Slidock" <<<"$version" || fail "the installed Slidock.exe has no product name"
    # The installed program starts, docks on the right and ends through its menu; asked to
    # remember, it keeps its settings where the uninstaller looks for them.
    local built="$SLIDOCK_EXE"
    SLIDOCK_EXE="$INSTALL_DIR/Slidock.exe"
    start_session /remember
    expect_within 1000 "the installed bar open on the right" "${BAR_OPEN_RIGHT[@]}"
    # A running program can be neither replaced nor removed: both refuse, exit code 2, and
    # leave the install as it was; the registry's silent uninstall says so.
    expect_refused "$SLIDOCK_INSTALLER" /S
    local status=0
    run_quiet_uninstall || status=$?
    [ "$status" -eq 2 ] || fail "the QuietUninstallString ended with $status while Slidock.exe ran, not with 2"
    SLIDOCK_EXE="$built" expect_installed
    exit_via_menu 1000 400
    expect_program_ended
    [ -f "$SETTINGS" ] || fail "the program left no settings at $SETTINGS"
}

expect_refused() {  # program arguments...
    log "running $* while Slidock.exe runs"
    local status=0
    timeout 60 wine "$@" >>"$E2E_WORK/wine.log" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "$1 ended with $status while Slidock.exe ran, not with 2"
}

case_reinstall_and_uninstall() {
    fresh_prefix
    # The first install goes to a folder of the user's choosing; the second, given none,
    # goes over it, with the user's settings already there.
    local default_dir="$INSTALL_DIR" chosen
    INSTALL_DIR="$(unix_folder USERPROFILE)/Apps/Slidock"
    chosen=$(winepath -w "$INSTALL_DIR" 2>/dev/null | tr -d '\r')
    run_silently "$SLIDOCK_INSTALLER" /S "/D=$chosen"
    mkdir -p "$(dirname "$SETTINGS")"
    printf '[Bar]\r\nScreenSide=1\r\n' >"$SETTINGS"
    printf '[Bar]\r\n' >"$SETTINGS.new"  # as a write cut short leaves it
    run_silently "$SLIDOCK_INSTALLER" /S /Remember
    expect_installed
    shortcut_remembers || fail "the shortcut does not pass /remember, asked for with /Remember"
    [ ! -e "$default_dir" ] || fail "the second install went to $default_dir, not over the first"
    # The registry's silent uninstall ends when it is done, with 0; its own file and folder go
    # right after, removed by a copy of it.
    run_quiet_uninstall || fail "the QuietUninstallString ended with $?, not with 0"
    [ ! -e "$INSTALL_DIR/Slidock.exe" ] || fail "Slidock.exe is still there when the uninstall has ended"
    timeout 60 wineserver -w || fail "the uninstaller's copy did not finish within 60 s"
    expect_uninstalled
    INSTALL_DIR="$default_dir"
    [ -f "$SETTINGS" ] || fail "the uninstaller removed the user's settings unasked"
    # Asked to, it removes them too.
    run_silently "$SLIDOCK_INSTALLER" /S
    run_silently "$INSTALL_DIR/Uninstall.exe" /S /RemoveSettings
    expect_uninstalled
    [ ! -e "$(dirname "$SETTINGS")" ] || fail "the settings are still there after /RemoveSettings"
}

case_portable_archive() {
    local file
    for file in "$SLIDOCK_ARCHIVE" "$SLIDOCK_SHIPPED_EXE"; do
        [ -f "$file" ] || fail "no $file: $PACKAGES_HINT"
    done
    local unpacked="$E2E_WORK/unpacked" top="Slidock-$SLIDOCK_VERSION"
    mkdir -p "$unpacked"
    (cd "$unpacked" && cmake -E tar xf "$SLIDOCK_ARCHIVE") || fail "cannot unpack $SLIDOCK_ARCHIVE"
    local listing
    listing=$(cd "$unpacked" && find . -type f | sort | tr '\n' ' ')
    [ "$listing" = "./$top/LICENSE.txt ./$top/README.txt ./$top/Slidock.exe " ] ||
        fail "the archive holds $listing"
    cmp -s "$unpacked/$top/Slidock.exe" "$SLIDOCK_SHIPPED_EXE" ||
        fail "the archive's Slidock.exe is not $SLIDOCK_SHIPPED_EXE"
    grep -q "^Slidock $SLIDOCK_VERSION" "$unpacked/$top/README.txt" ||
        fail "the archive's README.txt does not name version $SLIDOCK_VERSION"
    # Shipped without debug sections: they stay in the build's Slidock.exe.debug.
    local objdump=x86_64-w64-mingw32-objdump sections
    command -v "$objdump" >/dev/null || fail "$objdump is missing: run scripts/setup"
    sections=$("$objdump" -h "$unpacked/$top/Slidock.exe" | awk '$2 ~ /^\.debug_/ { print $2 }')
    [ -z "$sections" ] || fail "the archive's Slidock.exe carries debug sections: ${sections//$'\n'/ }"
}
