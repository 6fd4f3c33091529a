#!/bin/sh
# Runs one test program with a private home and settings folder, headless.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kinloom-test.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$tmp/home" "$tmp/config" "$tmp/runtime"
chmod 700 "$tmp/runtime"
# A sanitized build reads the toolkit's known leaks from lsan.supp; the
# other builds ignore the setting.
supp="$(cd "$(dirname "$0")" && pwd)/lsan.supp"
LSAN_OPTIONS="suppressions=$supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" \
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 \
"$@"
