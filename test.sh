#!/bin/sh
# Installs what is missing, builds the Linux and the Windows program and runs
# every test suite.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools/install_packages.sh"
# shellcheck disable=SC2086
install_packages $BUILD_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool desktop-file-utils \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 locales

cmake -S "$here" -B "$here/build-windows" -G Ninja -DTIMBRAL_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build-windows"

cmake -S "$here" -B "$here/build" -G Ninja -DTIMBRAL_TESTS=ON \
  -DTIMBRAL_WINDOWS_BUILD="$here/build-windows" >/dev/null
cmake --build "$here/build"
cd "$here/build"
ctest --output-on-failure -j2
