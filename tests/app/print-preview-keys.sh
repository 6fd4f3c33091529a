#!/usr/bin/env bash
# Printing in the real window, under a virtual X server of its own with no
# printer: from Print Preview (case "pdf"), which is titled with the file's
# name and whose Print button brings the print dialog, or with Ctrl+P (case
# "ctrlp"), which brings it at once. Return there prints to the PDF file the
# dialog proposes, in the home folder, named and titled after the page. The
# program is started on a file deep in folders, whose path must not become
# part of that name; it then closes with status 0.
#
#   print-preview-keys.sh KINLOOM TREE.ged CASE
# Exits 77 when Xvfb, xdotool or pdfinfo is missing. Every wait has a
# deadline.
set -u

usage="KINLOOM TREE.ged CASE"
source "$(dirname "${BASH_SOURCE[0]}")/window-keys.bash"
tree=$2

case $case in pdf | ctrlp) ;; *) fail "unknown case" ;; esac
if ! command -v pdfinfo > /dev/null; then
    echo "pdfinfo is not installed; skipped"
    exit 77
fi

mkdir -p "$tmp/data/family"
cp "$tree" "$tmp/data/family/tree.ged" || exit 1

start_display
start_kinloom "$tmp/data/family/tree.ged"

show_main

if [ "$case" = pdf ]; then
    until_true 60 open_file_entry r '^Print Preview' || fail "the print preview did not show"
    preview=$found
    title=$(xdotool getwindowname "$preview")
    [ "$title" = "Print Preview: tree.ged" ] || fail "the print preview is titled: $title"

    # The tool bar's buttons take no keyboard focus: Print, the last of them,
    # is clicked. The tool bar's row is tried from its right end, past the
    # buttons, leftwards until the print dialog shows.
    click_print() {
        local width
        width=$(xwininfo -id "$preview" | sed -n 's/^ *Width: //p')
        [ -n "$width" ] || return 1
        local x
        for ((x = width - 4; x > 0; x -= 8)); do
            xdotool mousemove --window "$preview" "$x" 20 click 1
            until_true 1 find_window '^Print$' "" dialog && return 0
            gone "$preview" '^Print Preview' && return 1
        done
        return 1
    }
    focus "$preview"
    click_print || fail "the print dialog did not show"
else
    xdotool key ctrl+p
    until_true 60 find_window '^Print$' "" dialog || fail "the print dialog did not show"
fi
dialog=$found
sleep 1
focus "$dialog"
xdotool key Return

# The name's dot is its own, not an extension for the dialog to replace.
pdf="$tmp/home/tree.ged.pdf"
# Whether the whole file is written (and the preview, which closes after it, gone).
printed() {
    pdfinfo "$pdf" > /dev/null 2>&1 && { [ "$case" != pdf ] || gone "$preview" '^Print Preview'; }
}
if ! until_true 60 printed; then
    find_window '^Print$' "" box && fail "a message came instead of printing"
    fail "no PDF was written; the home folder holds: $(cd "$tmp/home" && ls -A)"
fi

info=$(pdfinfo "$pdf") || fail "pdfinfo could not read the PDF"
grep -qx 'Title: *tree\.ged' <<< "$info" || fail "the PDF is not titled tree.ged: $info"
grep -qx 'Creator: *Kinloom' <<< "$info" || fail "the PDF was not made by Kinloom: $info"

opengl_loaded && fail "the program loaded the toolkit's OpenGL integration"

close_main
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok ($case)"
