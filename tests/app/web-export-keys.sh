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

usage="KINLOOM TREE_FOLDER CASE"
source "$(dirname "${BASH_SOURCE[0]}")/window-keys.bash"
tree=$2

mkdir -p "$tmp/site"
cp -r "$tree" "$tmp/tree" || exit 1

start_display
start_kinloom "$tmp/tree/tree.ged"

show_main

until_true 60 open_file_entry w '^Select Export Directory$' || fail "the folder chooser did not show"
choose_and_accept "$tmp/site" '^Export Web$'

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

close_main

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
