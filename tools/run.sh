#!/usr/bin/env bash
# Installs what is missing, builds Kinloom and starts it; arguments go to the program.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$KINLOOM_BUILD/kinloom" "$@"
