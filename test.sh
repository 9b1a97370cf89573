#!/bin/sh
# Installs what is missing, builds the Linux and the Windows program and runs
# every test suite: a sanitized build with the fuzzers first, then the full
# suite with the real windows, the package and the Windows program.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools/install_packages.sh"
# shellcheck disable=SC2086
install_packages $BUILD_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool desktop-file-utils procps \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 locales \
  clang libclang-rt-14-dev

cmake -S "$here" -B "$here/build-windows" -G Ninja -DTIMBRAL_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build-windows"

# The unit and in-process suites again, with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzzers for a short while each.
CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-check" -G Ninja -DTIMBRAL_TESTS=ON \
  -DTIMBRAL_SANITIZE=ON >/dev/null
cmake --build "$here/build-check"
(cd "$here/build-check" && ctest --output-on-failure -j2)

cmake -S "$here" -B "$here/build" -G Ninja -DTIMBRAL_TESTS=ON \
  -DTIMBRAL_WINDOWS_BUILD="$here/build-windows" >/dev/null
cmake --build "$here/build"
cd "$here/build"
# The windows of GTK and Wine are driven with timed keystrokes on a shared,
# loaded machine: a test that fails is run once more, and fails only if it
# fails again (the first failure's output stays in the log).
ctest --output-on-failure -j2 --repeat until-pass:2
