# Sourced by the real-window scripts, whose arguments $usage names: the
# program ($exe) first, the case ($case) last. Gives them a folder $tmp of
# their own, a virtual X server, Kinloom started under it with a settings
# store of its own, and waits on its windows, each with a deadline. Exits 77
# when a tool is missing. $tmp is removed on exit, and the server and the
# program are ended.

if [ $# -ne "$(wc -w <<< "$usage")" ]; then
    echo "usage: $0 $usage" >&2
    exit 2
fi
exe=$1
case=${!#}

for tool in Xvfb xdotool xprop; do
    if ! command -v "$tool" > /dev/null; then
        echo "$tool is not installed; skipped"
        exit 77
    fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kinloom-keys.XXXXXX") || exit 1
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
    [ -s "$tmp/xvfb.log" ] && sed 's/^/  Xvfb: /' "$tmp/xvfb.log" >&2
    exit 1
}

# The whole run ends well within the test's time limit; so do the server
# and the program, even when the script is stopped.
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

# A display of its own; the server writes its number once it is ready. It
# must not reset when its last client leaves: until the program has
# connected, each xdotool run that polls for its window is the last client,
# and the program fails to connect while the server resets.
start_display() {
    mkdir -p "$tmp/home" "$tmp/config" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    timeout -k 5 260 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$tmp/display" \
        > "$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    until_true 30 test -s "$tmp/display" || fail "the virtual X server did not start"
    export DISPLAY=":$(head -n 1 "$tmp/display")"
}

# Starts Kinloom ($exe) on the arguments as $app, its output in app.log;
# with $file_limit set, under that file size limit (in blocks of 1024 bytes).
start_kinloom() {
    (
        [ -n "${file_limit:-}" ] && ulimit -f "$file_limit"
        HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb \
            LANG=C.UTF-8 LC_ALL=C.UTF-8 exec timeout -k 5 250 "$exe" "$@"
    ) > "$tmp/app.log" 2>&1 &
    app=$!
    pids+=($app)
}

# Waits for the main window of tree.ged ($main) and gives it the keyboard.
show_main() {
    until_true 60 find_window '^tree\.ged$' "" any || fail "the main window did not show"
    main=$found
    focus "$main"
}

# Whether the program ($app runs it under timeout) has loaded the toolkit's
# OpenGL integration for X11, which loads the system's OpenGL driver; its
# windows draw in software.
opengl_loaded() {
    local pid
    for pid in $(cat "/proc/$app/task/$app/children" 2> /dev/null); do
        grep -q '/xcbglintegrations/' "/proc/$pid/maps" 2> /dev/null && return 0
    done
    return 1
}

# Closes the main window with Ctrl+Q, which no box may hold.
close_main() {
    focus "$main" 2> /dev/null
    xdotool key ctrl+q
    until_true 30 ended "$app" || fail "the window did not close: a box is still open"
}

# The visible windows with the title (a regular expression), one id a line.
windows() {
    xdotool search --onlyvisible --name "$1" 2> /dev/null
}

# Message boxes are of a fixed size; dialogs of the same title are not.
is_box() {
    local hints
    hints=$(xprop -id "$1" WM_NORMAL_HINTS 2> /dev/null) || return 1
    local min max
    min=$(sed -n 's/.*program specified minimum size: //p' <<< "$hints")
    max=$(sed -n 's/.*program specified maximum size: //p' <<< "$hints")
    [ -n "$min" ] && [ "$min" = "$max" ]
}

# Sets $found to a visible window with the title, not among the ids in $2,
# of the kind asked for: "box", "dialog" (any other window) or "any".
find_window() {
    local title=$1 seen=$2 kind=$3 id
    found=""
    for id in $(windows "$title"); do
        case " $seen " in *" $id "*) continue ;; esac
        case $kind in
        box) is_box "$id" || continue ;;
        dialog) is_box "$id" && continue ;;
        esac
        found=$id
        return 0
    done
    return 1
}

# Whether the window of that title has gone.
gone() {
    ! windows "$2" | grep -qx "$1"
}

# Whether the process has ended (a zombie has).
ended() {
    ! kill -0 "$1" 2> /dev/null || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2> /dev/null
}

# Gives the window the keyboard, as a click on it would. A window just shown
# may not be viewable yet on a busy machine, and refuses the focus: tried
# again until it takes it.
focus() {
    until_true 10 timeout 10 xdotool windowfocus --sync "$@"
}

# Whether a menu of the program is open.
menu_open() {
    local id
    for id in $(xdotool search --onlyvisible --class '^Kinloom$' 2> /dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2> /dev/null | grep -q '_NET_WM_WINDOW_TYPE_[A-Z]*_MENU' && return 0
    done
    return 1
}

# Opens the File menu's entry of the key, then waits for a window of the
# title ($found). The entry's key goes only to the open menu; false when the
# menu did not open, for the caller to try again.
open_file_entry() {
    xdotool key --clearmodifiers alt+f
    until_true 10 menu_open || return 1
    xdotool key "$1"
    until_true 60 find_window "$2" "" dialog
}

# Types the name into the file or folder chooser ($found), then accepts the
# export dialog of the title that follows it as it is.
choose_and_accept() {
    focus "$found"
    xdotool type --delay 20 "$1"
    xdotool key Return
    until_true 30 find_window "$2" "" dialog || fail "the export dialog did not show"
    focus "$found"
    xdotool key Return
}

answered=""
# Answers the next box of the title with the key after the pause.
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
