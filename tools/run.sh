#!/usr/bin/env bash
# Installs what is missing, builds Kinloom and starts it; arguments go to the program.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
if [ -x "$KINLOOM_BUILD/kinloom" ]; then
    exec "$KINLOOM_BUILD/kinloom" "$@"
fi
echo "Kinloom's libraries, tests and benchmarks are built in $KINLOOM_BUILD."
echo "The application window is not built yet, so there is nothing to start."
