#!/usr/bin/env bash
# Export GEDCOM in the real window, under a virtual X server of its own,
# driven by the keyboard: "good" is typed into the save dialog where
# good.ged is. The question whether to replace good.ged must come; "No"
# brings the save dialog back (it is then cancelled) and leaves the file as
# it was, "Yes" goes on to the export, which replaces it. Then the window
# must still take Ctrl+Q.
#
#   save-replace-keys.sh KINLOOM TREE.ged CASE
# CASE is "no" or "yes". Exits 77 when Xvfb or xdotool is missing. Every
# wait has a deadline.
set -u

usage="KINLOOM TREE.ged CASE"
source "$(dirname "${BASH_SOURCE[0]}")/window-keys.bash"
tree=$2

mkdir -p "$tmp/out"
cp "$tree" "$tmp/tree.ged" || exit 1
printf 'the old file\n' > "$tmp/out/good.ged"

start_display
start_kinloom "$tmp/tree.ged"

show_main

until_true 60 open_file_entry g '^Export GEDCOM$' || fail "the save dialog did not show"
dialog=$found
focus "$dialog"
xdotool type --delay 20 "$tmp/out/good"
xdotool key Return

until_true 30 find_window '^Export GEDCOM$' "" box || fail "no question before good.ged was replaced"
box=$found
sleep 1
focus "$box"
case $case in
no)
    xdotool key n
    until_true 20 gone "$box" '^Export GEDCOM$' || fail "the question took no key (n)"
    # The save dialog is back, for another name; it is cancelled.
    until_true 30 find_window '^Export GEDCOM$' "" dialog || fail "the save dialog did not come back"
    dialog=$found
    focus "$dialog"
    xdotool key Escape
    until_true 20 gone "$dialog" '^Export GEDCOM$' || fail "the save dialog did not close"
    ;;
yes)
    xdotool key y
    until_true 20 gone "$box" '^Export GEDCOM$' || fail "the question took no key (y)"
    # The export's options, accepted as they are, then its report.
    until_true 30 find_window '^Export GEDCOM$' "" dialog || fail "the export dialog did not show"
    focus "$found"
    xdotool key Return
    answer '^Kinloom$' Return 1
    ;;
*)
    fail "unknown case"
    ;;
esac

close_main

files=$(cd "$tmp/out" && ls -A)
[ "$files" = good.ged ] || fail "the folder holds: $files"
case $case in
no)
    [ "$(cat "$tmp/out/good.ged")" = "the old file" ] || fail "good.ged was changed"
    ;;
yes)
    head -n 1 "$tmp/out/good.ged" | grep -q "0 HEAD" || fail "good.ged was not replaced by the export: $(head -c 40 "$tmp/out/good.ged")"
    ;;
esac
echo "ok ($case)"
