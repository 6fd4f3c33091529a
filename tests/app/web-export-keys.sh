#!/usr/bin/env bash
# The web export in the real window, under a virtual X server of its own,
# driven by the keyboard as a user drives it: File > Export Web Site on a
# file with one picture and two that are missing, the folder typed into the
# chooser, the export dialog accepted, and each question the export asks
# answered by a key press after a while of reading (the first for longer
# than the export's progress dialog waits before it shows itself). Then the
# window must still take Ctrl+Q, and the folder must hold what the answers
# ask for.
#
#   web-export-keys.sh KINLOOM TREE_FOLDER CASE
# TREE_FOLDER holds tree.ged and its picture. CASE is "yes" (Yes to each
# missing picture), "yestoall" or "no". Exits 77 when Xvfb or xdotool is
# missing. Every wait has a deadline.
set -u

if [ $# -ne 3 ]; then
    echo "usage: $0 KINLOOM TREE_FOLDER CASE" >&2
    exit 2
fi
exe=$1
tree=$2
case=$3
for tool in Xvfb xdotool xprop; do
    if ! command -v "$tool" > /dev/null; then
        echo "$tool is not installed; skipped"
        exit 77
    fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kinloom-webkeys.XXXXXX") || exit 1
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2> /dev/null
    done
    wait 2> /dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case): $*" >&2
    [ -s "$tmp/app.log" ] && sed 's/^/  kinloom: /' "$tmp/app.log" >&2
    exit 1
}

# The whole run ends well within the test's time limit; so do the server
# and the program, even when this script is stopped.
last=$((SECONDS + 200))

# Polls the command until it succeeds; false after the seconds given.
until_true() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    [ "$end" -gt "$last" ] && end=$last
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.2
    done
}

mkdir -p "$tmp/home" "$tmp/config" "$tmp/runtime" "$tmp/site"
chmod 700 "$tmp/runtime"
cp -r "$tree" "$tmp/tree" || exit 1

# A display of its own; the server writes its number once it is ready.
timeout -k 5 260 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$tmp/display" > "$tmp/xvfb.log" 2>&1 &
pids+=($!)
until_true 30 test -s "$tmp/display" || fail "the virtual X server did not start"
export DISPLAY=":$(head -n 1 "$tmp/display")"

HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    timeout -k 5 250 "$exe" "$tmp/tree/tree.ged" > "$tmp/app.log" 2>&1 &
app=$!
pids+=($app)

# The visible windows with the title (a regular expression), one id a line.
windows() {
    xdotool search --onlyvisible --name "$1" 2> /dev/null
}

# Message boxes are of a fixed size; the progress dialog, of the same
# title, is not.
is_box() {
    local hints
    hints=$(xprop -id "$1" WM_NORMAL_HINTS 2> /dev/null) || return 1
    local min max
    min=$(sed -n 's/.*program specified minimum size: //p' <<< "$hints")
    max=$(sed -n 's/.*program specified maximum size: //p' <<< "$hints")
    [ -n "$min" ] && [ "$min" = "$max" ]
}

# Sets $found to a visible window with the title, a box when asked, not
# among the ids in $2.
find_window() {
    local title=$1 seen=$2 want_box=$3 id
    found=""
    for id in $(windows "$title"); do
        case " $seen " in *" $id "*) continue ;; esac
        if [ "$want_box" = box ] && ! is_box "$id"; then
            continue
        fi
        found=$id
        return 0
    done
    return 1
}

# Whether the window of that title has gone.
gone() {
    ! windows "$2" | grep -qx "$1"
}

# Opens File > Export Web Site: the menu is given time to open before its
# entry's key; when the chooser does not come, the menu is closed for the
# next try.
open_export() {
    xdotool key --clearmodifiers alt+f
    sleep 1
    xdotool key w
    until_true 3 find_window '^Select Export Directory$' "" any && return 0
    xdotool key Escape
    return 1
}

# Whether the process has ended (a zombie has).
ended() {
    ! kill -0 "$1" 2> /dev/null || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2> /dev/null
}

# Gives the window the keyboard, as a click on it would.
focus() {
    timeout 10 xdotool windowfocus --sync "$@"
}

main_title='^tree\.ged$'
until_true 60 find_window "$main_title" "" any || fail "the main window did not show"
main=$found
focus "$main"

until_true 60 open_export || fail "the folder chooser did not show"
focus "$found"
xdotool type --delay 20 "$tmp/site"
xdotool key Return
until_true 30 find_window '^Export Web$' "" any || fail "the export dialog did not show"
focus "$found"
xdotool key Return

answered=""
# Answers the next question of the title with the key after the pause.
answer() {
    local title=$1 key=$2 pause=$3
    until_true 60 find_window "$title" "$answered" box || fail "no question for the answer $key"
    local box=$found
    sleep "$pause"
    focus "$box" 2> /dev/null
    xdotool key "$key"
    until_true 20 gone "$box" "$title" || fail "the question took no key ($key)"
    answered="$answered $box"
}

site_title='^Export Web Site$'
case $case in
yes)
    answer "$site_title" y 5  # the first missing picture
    answer "$site_title" y 1  # the second
    answer "$site_title" y 1  # the size of the site
    answer "$site_title" n 1  # not opened in a browser
    ;;
yestoall)
    answer "$site_title" a 5
    answer "$site_title" y 1
    answer "$site_title" n 1
    ;;
no)
    answer "$site_title" n 5
    answer '^Kinloom$' Return 1  # "Export cancelled"
    ;;
*)
    fail "unknown case"
    ;;
esac

# Nothing holds the window: it closes on Ctrl+Q.
focus "$main" 2> /dev/null
xdotool key ctrl+q
until_true 30 ended "$app" || fail "the window did not close: a box is still open"

files=$(cd "$tmp/site" && ls -A)
case $case in
yes | yestoall)
    for name in index.html kinloom.css; do
        [ -f "$tmp/site/$name" ] || fail "no $name in the site: $files"
    done
    # The one picture there is copied; the missing ones are not.
    copies=$(cd "$tmp/site" && ls i[0-9]* 2> /dev/null | wc -l)
    [ "$copies" -eq 1 ] || fail "$copies copied pictures: $files"
    ;;
no)
    [ -z "$files" ] || fail "the folder was written: $files"
    ;;
esac
echo "ok ($case)"
