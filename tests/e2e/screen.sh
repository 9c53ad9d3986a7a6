# shellcheck shell=bash
# Reading the screen: captures of the whole Xvfb screen, pixels and regions of them, and
# "looks" (lists of points and colours) that a case waits for. Sourced by tests/e2e/run;
# its log and fail come from session.sh.

readonly SCREEN_W=1024 SCREEN_H=768
shot=""  # the latest capture; start_display names it

# The bar form's bevel and background; "desktop" is read from the screen at start.
declare -A COLOUR=([light]=e0e0e0 [white]=ffffff [black]=000000)

# Reads the whole screen into $shot: 3 bytes per pixel, rows top to bottom.
capture() {
    import -silent -window root -depth 8 "rgb:$shot"
}

pixel() {  # x y -> six hex digits
    od -An -v -tx1 -j $((($2 * SCREEN_W + $1) * 3)) -N3 "$shot" | tr -d ' \n'
}

# The pixels of a rectangle, one row per line (x y w h).
region() {
    od -An -v -tx1 -w$((SCREEN_W * 3)) -j $(($2 * SCREEN_W * 3)) -N $(($4 * SCREEN_W * 3)) "$shot" |
        awk -v x="$1" -v w="$3" '{ s = ""; for (i = x * 3 + 1; i <= (x + w) * 3; i++) s = s $i; print s }'
}

region_digest() { region "$@" | md5sum | cut -d' ' -f1; }

# The colours of column x from row y0 to y1, one per line.
column() {
    region "$1" "$2" 1 $(($3 - $2 + 1))
}

save_screenshot() {  # name
    import -silent -window root "png:$E2E_WORK/$1.png" 2>/dev/null || true
    xwininfo -root -tree >"$E2E_WORK/$1.windows.txt" 2>/dev/null || true
    log "screen saved as $E2E_WORK/$1.png, its windows in $1.windows.txt"
}

# ---- Looks: lists of points that the screen must show, "x,y=colour" or "x,y!colour" (any
# colour but that one), with the colours named in COLOUR ----

# Prints each point of a look that the last capture does not show; succeeds when none.
mismatches() { mismatches_read pixel "$@"; }

# The same, with the pixels read by READER x y (a screen of another size reads its own).
mismatches_read() {  # reader point...
    local reader=$1 point x rest y sign name want got bad=0
    shift
    for point in "$@"; do
        x=${point%%,*}
        rest=${point#*,}
        y=${rest%%[=!]*}
        sign=${rest:${#y}:1}
        name=${rest:${#y}+1}
        want=${COLOUR[$name]:?"no colour named $name"}
        got=$("$reader" "$x" "$y")
        if [ "$sign" = "=" ] && [ "$got" != "$want" ]; then
            printf '  (%s, %s) is %s, not %s (%s)\n' "$x" "$y" "$got" "$want" "$name"
            bad=1
        elif [ "$sign" = "!" ] && [ "$got" = "$want" ]; then
            printf '  (%s, %s) is still %s (%s)\n' "$x" "$y" "$got" "$name"
            bad=1
        fi
    done
    return "$bad"
}

shows() { capture && mismatches "$@" >/dev/null; }

# Waits until the screen shows a look; fails after timeout_ms with what is still wrong.
expect_within() {  # timeout_ms description point...
    local timeout=$1 what=$2
    shift 2
    local start
    start=$(now_ms)
    # Each try captures before it looks at the clock, so a look caught by the last capture
    # started within the time counts.
    while :; do
        shows "$@" && return 0
        [ $(($(now_ms) - start)) -lt "$timeout" ] || break
        sleep 0.02
    done
    log "after ${timeout} ms the screen does not show $what:"
    mismatches "$@" >&2 || true
    fail "$what"
}

# The bounding box "x y w h" of the pixels that differ between two captures, within
# a distance of a point.
changed_box() {  # before after x y distance
    { cmp -l "$1" "$2" || true; } | awk -v w="$SCREEN_W" -v cx="$3" -v cy="$4" -v d="$5" '
        { p = int(($1 - 1) / 3); x = p % w; y = int(p / w)
          if (x < cx - d || x > cx + d || y < cy - d || y > cy + d) next
          if (n++ == 0) { x0 = x1 = x; y0 = y1 = y }
          if (x < x0) x0 = x; if (x > x1) x1 = x; if (y < y0) y0 = y; if (y > y1) y1 = y }
        END { if (n) print x0, y0, x1 - x0 + 1, y1 - y0 + 1 }'
}

# Waits until a region's picture differs from (or equals) a digest.
expect_region() {  # timeout_ms description same|differs digest x y w h
    local timeout=$1 what=$2 how=$3 digest=$4 start now
    shift 4
    start=$(now_ms)
    while :; do
        capture
        now=$(region_digest "$@")
        if [ "$how" = same ] && [ "$now" = "$digest" ]; then return 0; fi
        if [ "$how" = differs ] && [ "$now" != "$digest" ]; then return 0; fi
        [ $(($(now_ms) - start)) -lt "$timeout" ] || fail "$what"
        sleep 0.05
    done
}
