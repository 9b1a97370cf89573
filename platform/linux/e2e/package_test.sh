#!/bin/sh
# The Debian package: its files, its launcher, and the program as installed.
# Usage: package_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null) || fail "cpack"
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root" || fail "extract"
for f in usr/bin/timbral usr/share/applications/timbral.desktop \
         usr/share/mime/packages/timbral-playlist.xml usr/share/man/man1/timbral.1 \
         usr/share/icons/hicolor/48x48/apps/timbral.png; do
  [ -f "$work/root/$f" ] || fail "missing $f"
done
ls "$work"/root/usr/lib*/timbral/timbral-dialogs.so >/dev/null 2>&1 \
  || ls "$work"/root/usr/lib/*/timbral/timbral-dialogs.so >/dev/null 2>&1 || fail "missing dialog module"
desktop-file-validate "$work/root/usr/share/applications/timbral.desktop" || fail "desktop file"
grep -q '^Exec=timbral %F$' "$work/root/usr/share/applications/timbral.desktop" || fail "Exec line"
if ldd "$work/root/usr/bin/timbral" | grep -q gtk; then fail "GTK is loaded only with a dialog"; fi
dpkg-deb -f "$deb" Depends | grep -q libsndfile1 || fail "dependencies"
expect_eq "$(unset DISPLAY; "$work/root/usr/bin/timbral" /i)" "This program made by VaDar." "installed note"

# The installed program finds its dialog module where the package put it.
start_display
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT
open_window "VaDar Info" "$work/root/usr/bin/timbral" /i
xdotool key Return
wait_exit $pid
expect_eq "$EXIT_CODE" 0 "installed note box closed"
echo "package: all passed"
