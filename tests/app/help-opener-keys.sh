#!/usr/bin/env bash
# Help Index (F1) in the real window, under a virtual X server of its own,
# with a stand-in xdg-open first on the path. The stand-in logs each run
# and, on its first run, waits until it is released. Meanwhile the window
# must take F1 again (nothing waits for the opener), and nothing is said
# while it runs.
#
#   help-opener-keys.sh KINLOOM TREE.ged CASE
# CASE "fails": the first run ends with status 3 (nothing on the machine
#   opens the page), as xdg-open does; the warning with the page's path
#   must come, once. The second run opens the page.
# CASE "opens": every run ends with status 0; nothing may be said.
# CASE "outlives": the window is closed while the opener runs; it closes at
#   once, and the opener is left to finish.
# Exits 77 when Xvfb or xdotool is missing. Every wait has a deadline.
set -u

usage="KINLOOM TREE.ged CASE"
source "$(dirname "${BASH_SOURCE[0]}")/window-keys.bash"
tree=$2

case $case in
fails) status=3 ;;
opens | outlives) status=0 ;;
*) fail "unknown case" ;;
esac

mkdir -p "$tmp/bin" "$tmp/opener"
cp "$tree" "$tmp/tree.ged" || exit 1
touch "$tmp/opener/hold"
# The stand-in waits at most a minute, so that it never outlives the test.
# The run that makes the folder "first" waits: of two runs that start
# together (F1 pressed again on a busy machine), only one does.
cat > "$tmp/bin/xdg-open" << EOF
#!/bin/sh
cd '$tmp/opener' || exit 99
echo "\$1" >> runs
if mkdir first 2> /dev/null; then
    n=0
    while [ -e hold ] && [ \$n -lt 600 ]; do sleep 0.1; n=\$((n + 1)); done
    echo >> ended
    exit $status
fi
exit 0
EOF
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"

start_display
start_kinloom "$tmp/tree.ged"

runs() {
    [ -f "$tmp/opener/runs" ] && [ "$(wc -l < "$tmp/opener/runs")" -ge "$1" ]
}

show_main

# Help Index; the key is pressed again until the opener runs.
press_f1() {
    xdotool key F1
    until_true 10 runs 1
}
until_true 60 press_f1 || fail "F1 did not run the opener"
grep -qx "file://.*/help/index\.html" "$tmp/opener/runs" || fail "the opener was given: $(cat "$tmp/opener/runs")"

if [ "$case" = outlives ]; then
    close_main
    rm -f "$tmp/opener/hold"
    until_true 20 test -s "$tmp/opener/ended" || fail "the opener was ended with the window"
    echo "ok ($case)"
    exit 0
fi

# The window takes F1 while the first opener still runs.
earlier=$(wc -l < "$tmp/opener/runs")
focus "$main" 2> /dev/null
xdotool key F1
until_true 20 runs $((earlier + 1)) || fail "the window did not take F1 while the opener ran"
[ ! -e "$tmp/opener/ended" ] || fail "the first opener ended too soon"
sleep 1
find_window '^Kinloom$' "" box && fail "a box came while the opener ran"

rm -f "$tmp/opener/hold"
until_true 20 test -s "$tmp/opener/ended" || fail "the opener did not end"
case $case in
fails)
    answer '^Kinloom$' Return 1
    # Once: the second run opened the page.
    sleep 2
    find_window '^Kinloom$' "$answered" box && fail "a second warning came"
    ;;
opens)
    sleep 3
    find_window '^Kinloom$' "" box && fail "a box came although the page opened"
    ;;
esac

close_main
echo "ok ($case)"
