#!/bin/sh
# Builds the Linux program and runs it on the given files; with none, on the
# demo playlist in examples/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools/install_packages.sh"
# shellcheck disable=SC2086
install_packages $BUILD_PACKAGES
cmake -S "$here" -B "$here/build" -G Ninja -DTIMBRAL_TESTS=OFF >/dev/null
cmake --build "$here/build" --target timbral timbral-dialogs >/dev/null
if [ "$#" -eq 0 ]; then
  cd "$here/examples"
  exec "$here/build/timbral" demo.spz
fi
exec "$here/build/timbral" "$@"
