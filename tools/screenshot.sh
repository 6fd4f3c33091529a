#!/usr/bin/env bash
# Starts Kinloom under a virtual X server with FILE.ged open, shows PAGE (the
# page address after "myp://myp/", for example REC_bid_I1_ for the record of
# I1; the home page when left out) and saves a picture of the window as OUT.png.
# Kinloom must be built (tools/run.sh or tools/setup.sh builds it).
#
#   bash tools/screenshot.sh FILE.ged OUT.png [PAGE]
set -eu

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 FILE.ged OUT.png [PAGE]" >&2
    exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe="${KINLOOM_BUILD:-$root/build}/kinloom"
if [ ! -x "$exe" ]; then
    echo "$exe is not built" >&2
    exit 1
fi
if ! command -v xvfb-run > /dev/null; then
    echo "xvfb-run is missing (Debian package xvfb)" >&2
    exit 1
fi
file=$(realpath "$1")
out=$(realpath -m "$2")
page=${3:-}
rm -f "$out"

# A settings store of its own, so that no welcome dialog, remembered window
# or stored preference of the user's changes the picture.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kinloom-screenshot.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" "$tmp/runtime"
chmod 700 "$tmp/runtime"

# The window saves its picture once the page has loaded, then closes.
HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" \
    QT_QPA_PLATFORM=xcb KINLOOM_GRAB_WINDOW="$out" KINLOOM_GRAB_PAGE="$page" \
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" "$file" || true

if [ ! -s "$out" ]; then
    echo "no picture was saved" >&2
    exit 1
fi
echo "$out"
