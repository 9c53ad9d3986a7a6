# shellcheck shell=bash
# Running one probe under Wine, for the recording script and the end-to-end check: each in a
# virtual desktop of its own (1024 by 768, no taskbar), so that no desktop toolbar or window
# of an earlier probe is left in it. Sourced after tests/e2e/screen.sh and session.sh, which
# give the Xvfb screen, the Wine environment and the clean shutdown.

# inject_input REQUESTS ACKNOWLEDGEMENTS: a probe's input, one step at a time. The probe
# writes "N verb arguments;" into REQUESTS (N counting from 1); each is made with xdotool and
# then acknowledged with "N;" in ACKNOWLEDGEMENTS, which the probe waits for before it waits
# for the system to take the input. Runs until it is ended.
inject_input() {
    local requests=$1 acknowledgements=$2 step=1 line verb arguments
    while :; do
        line=""
        [ -f "$requests" ] && { IFS= read -r line <"$requests" || true; }
        if [[ $line =~ ^$step\ ([a-z]+)\ (.*)\;$ ]]; then
            verb=${BASH_REMATCH[1]} arguments=${BASH_REMATCH[2]}
            case $verb in
            move) xdotool mousemove $arguments ;;
            down) xdotool mousedown "$arguments" ;;
            up) xdotool mouseup "$arguments" ;;
            keydown) xdotool keydown "$arguments" ;;
            keyup) xdotool keyup "$arguments" ;;
            *) log "a probe asked for input '$verb', which the injector does not know" ;;
            esac
            echo "$step;" >"$acknowledgements.new" && mv "$acknowledgements.new" "$acknowledgements"
            step=$((step + 1))
        else
            sleep 0.005
        fi
    done
}

# probe_under_wine EXE LOG: runs the probe, its log into LOG (lines ending in LF), with the
# injector answering its requests for input. The monitors probes run on the two monitors of
# tests/e2e/monitors.sh, without a virtual desktop (the caller has started them).
probe_under_wine() {
    local exe=$1 out=$2 name raw injector status=0
    name=$(basename "$exe" .exe)
    raw="$E2E_WORK/$name.raw"
    rm -f "$raw" "$raw.in" "$raw.ack"
    inject_input "$raw.in" "$raw.ack" &
    injector=$!
    local desktop=(explorer "/desktop=$name,1024x768")
    if [[ $name == probe-monitors* ]]; then desktop=(); fi
    # The probe writes its log to a file named the Windows way: Wine's Z: drive is /.
    (cd "$(dirname "$exe")" && timeout 60 wine "${desktop[@]}" \
        "$(basename "$exe")" "Z:${raw//\//\\}") >>"$E2E_WORK/wine.log" 2>&1 || status=$?
    kill "$injector" 2>/dev/null || true
    wait "$injector" 2>/dev/null || true
    [ "$status" -eq 0 ] || fail "$name did not end under Wine (see $E2E_WORK/wine.log)"
    timeout 30 wineserver -w || fail "Wine did not end after $name"
    [ -s "$raw" ] || fail "$name wrote no log under Wine"
    tr -d '\r' <"$raw" >"$out"
    [ "$(tail -n1 "$out")" = end ] || fail "$name stopped before its end under Wine"
}
