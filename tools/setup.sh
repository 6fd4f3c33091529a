# Sourced by run.sh and test.sh: installs the Debian packages Kinloom needs
# when any is missing, then configures and builds into build/.
set -eu

KINLOOM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KINLOOM_BUILD="${KINLOOM_BUILD:-$KINLOOM_ROOT/build}"

packages="g++ cmake ninja-build ccache qtbase5-dev qtbase5-dev-tools libqt5webkit5-dev libqt5svg5-dev
qt5-image-formats-plugins zlib1g-dev poppler-utils xvfb xauth fonts-dejavu-core fonts-noto-ui-core xdotool x11-utils"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo_cmd=""; else sudo_cmd="sudo"; fi
    $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

if [ ! -f "$KINLOOM_BUILD/build.ninja" ]; then
    cmake -S "$KINLOOM_ROOT" -B "$KINLOOM_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$KINLOOM_BUILD"
