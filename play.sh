#!/usr/bin/env bash
# Builds Tintalla and plays it, installing what the machine lacks.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

need_packages "${BUILD_PACKAGES[@]}"
build_tintalla tintalla

if [ -z "${DISPLAY:-}" ]; then
    echo "Tintalla needs a graphical display to open its window, and this session has none (DISPLAY is not set)."
    exit 1
fi
cd data
exec ../build/tintalla
