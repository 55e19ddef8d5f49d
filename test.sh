#!/usr/bin/env bash
# Builds Tintalla and runs every test, installing what the machine lacks. Exits with CTest's status.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

# Windows open on a virtual display; sound goes to OpenAL's null output, since there may be no sound card.
need_packages "${BUILD_PACKAGES[@]}" libgtest-dev xvfb xauth xdotool libgl1-mesa-dri x11-utils imagemagick \
    libx11-dev python3
build_tintalla

export ALSOFT_DRIVERS=null
set +e
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir build --output-on-failure -j"$(nproc)"
status=$?
echo "ctest finished with status $status"
exit $status
