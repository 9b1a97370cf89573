#!/bin/sh
# Installs what is missing, builds everything and runs every test suite.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools/install_packages.sh"
# shellcheck disable=SC2086
install_packages $BUILD_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool desktop-file-utils
cmake -S "$here" -B "$here/build" -G Ninja -DTIMBRAL_TESTS=ON >/dev/null
cmake --build "$here/build"
cd "$here/build"
ctest --output-on-failure -j2
