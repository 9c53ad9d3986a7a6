# shellcheck shell=bash
# Running one probe under Wine, for the recording script and the end-to-end check: each in a
# virtual desktop of its own (1024 by 768, no taskbar), so that no desktop toolbar or window
# of an earlier probe is left in it. Sourced after tests/e2e/screen.sh and session.sh, which
# give the Xvfb screen, the Wine environment and the clean shutdown.

# probe_under_wine EXE LOG: runs the probe, its log into LOG (lines ending in LF). The monitors
# probes run on the two monitors of tests/e2e/monitors.sh, without a virtual desktop (the
# caller has started them).
probe_under_wine() {
    local exe=$1 out=$2 name raw
    name=$(basename "$exe" .exe)
    raw="$E2E_WORK/$name.raw"
    rm -f "$raw"
    local desktop=(explorer "/desktop=$name,1024x768")
    if [[ $name == probe-monitors* ]]; then desktop=(); fi
    # The probe writes its log to a file named the Windows way: Wine's Z: drive is /.
    (cd "$(dirname "$exe")" && timeout 60 wine "${desktop[@]}" \
        "$(basename "$exe")" "Z:${raw//\//\\}") >>"$E2E_WORK/wine.log" 2>&1 ||
        fail "$name did not end under Wine (see $E2E_WORK/wine.log)"
    timeout 30 wineserver -w || fail "Wine did not end after $name"
    [ -s "$raw" ] || fail "$name wrote no log under Wine"
    tr -d '\r' <"$raw" >"$out"
    [ "$(tail -n1 "$out")" = end ] || fail "$name stopped before its end under Wine"
}
