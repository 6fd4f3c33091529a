#!/usr/bin/env bash
# Installs what is missing, builds Kinloom and runs the whole test suite.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$KINLOOM_BUILD" --output-on-failure -j "$jobs" "$@"
