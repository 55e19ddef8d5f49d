#!/usr/bin/env bash
# Builds Tintalla and runs every test, installing what the machine lacks. Exits with CTest's status.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

# Windows open on a virtual display; sound goes to OpenAL's null output, since there may be no sound card.
# -noreset: by default Xvfb resets whenever its last client leaves and refuses whoever connects meanwhile,
# and the tests come and go one after another.
need_packages "${BUILD_PACKAGES[@]}" libgtest-dev xvfb xauth xdotool libgl1-mesa-dri x11-utils imagemagick \
    libx11-dev python3
build_tintalla

export ALSOFT_DRIVERS=null
set +e
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir build --output-on-failure -j"$(nproc)"
status=$?
echo "ctest finished with status $status"
exit $status
