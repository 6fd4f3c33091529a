#!/usr/bin/env bash
# An export in the real window, under a virtual X server of its own, with
# the program under a file size limit smaller than what the export writes.
# The export must fail as on a full disk: a warning, nothing of it left in
# the target folder, and the program still running, to close on Ctrl+Q
# with status 0 (not killed by the file size signal, status 153).
#
#   export-file-limit.sh KINLOOM CASE
# CASE is "gedcom" (Export GEDCOM) or "web" (Export Web Site). Exits 77 when
# Xvfb or xdotool is missing. Every wait has a deadline.
set -u

usage="KINLOOM CASE"
source "$(dirname "${BASH_SOURCE[0]}")/window-keys.bash"

# Three people with notes of about 40 KB each: every person's page and the
# GEDCOM file pass the limit of 16 KB.
mkdir -p "$tmp/out"
{
    printf '0 HEAD\n1 SOUR TEST\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n'
    for i in 1 2 3; do
        printf '0 @I%d@ INDI\n1 NAME Person%d /Long/\n1 SEX F\n1 NOTE A long note.\n' "$i" "$i"
        for j in $(seq 1 600); do
            printf '2 CONT Line %d of the note about person %d, written out at some length.\n' "$j" "$i"
        done
    done
    printf '0 TRLR\n'
} > "$tmp/tree.ged"

start_display
file_limit=16 start_kinloom "$tmp/tree.ged"

show_main

case $case in
gedcom)
    until_true 60 open_file_entry g '^Export GEDCOM$' || fail "the save dialog did not show"
    choose_and_accept "$tmp/out/big.ged" '^Export GEDCOM$'
    ;;
web)
    until_true 60 open_file_entry w '^Select Export Directory$' || fail "the folder chooser did not show"
    choose_and_accept "$tmp/out" '^Export Web$'
    answer '^Export Web Site$' y 1  # the size of the site
    ;;
*)
    fail "unknown case"
    ;;
esac

# The failure is reported, and the program lives on.
report_or_end() {
    find_window '^Kinloom$' "" box || ended "$app"
}
until_true 90 report_or_end || fail "the failed export was not reported"
if ended "$app"; then
    wait "$app"
    fail "the program ended during the export with status $?"
fi
answer '^Kinloom$' Return 1

close_main
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

files=$(cd "$tmp/out" && ls -A)
[ -z "$files" ] || fail "the export left in the folder: $files"
echo "ok ($case)"
