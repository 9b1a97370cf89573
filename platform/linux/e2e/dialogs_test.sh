#!/bin/sh
# The real GTK windows of the Linux program, driven as a user would.
# Usage: dialogs_test.sh TIMBRAL EXAMPLES_DIR
set -u
timbral=$1
examples=$2
. "$(dirname "$0")/lib.sh"
start_display
work=$(mktemp -d)
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT
cp "$examples/rising.wav" "$work/a.wav"
cp "$examples/falling.wav" "$work/b.wav"
cd "$work" || exit 1

# The help box, closed with Return and with Escape.
for key in Return Escape; do
  open_window "Тимбрал 2.0" "$timbral"
  xdotool key "$key"
  wait_exit $pid
  expect_eq "$EXIT_CODE" 0 "help box closed with $key"
done

# Two wave files: a name typed in the save dialog gets the playlist.
save_two() {
  open_window "Сохранить файл Тимбрала" "$timbral" a.wav b.wav
}
save_two
xdotool type "list.spz"
sleep 0.3
xdotool key Return
wait_exit $pid
expect_eq "$EXIT_CODE" 0 "save"
expect_eq "$(od -An -c list.spz | tr -s ' ')" " a . w a v \r \n b . w a v \r \n" "saved bytes"

# A cancel writes nothing.
before=$(ls)
save_two
xdotool type "cancelled.spz"
xdotool key Escape
wait_exit $pid
expect_eq "$EXIT_CODE" 0 "cancel"
expect_eq "$(ls)" "$before" "files after a cancel"

# An existing name asks to replace it: declined first, then confirmed.
printf 'old\r\n' > old.spz
save_two
xdotool type "old.spz"
sleep 0.3
xdotool key Return
sleep 1
xdotool key Escape
sleep 0.5
expect_eq "$(cat old.spz)" "$(printf 'old\r\n')" "declined replace"
xdotool search --name "Сохранить файл Тимбрала" >/dev/null || fail "the dialog stays open after declining"
xdotool key Return
sleep 1
xdotool key alt+r
wait_exit $pid
expect_eq "$EXIT_CODE" 0 "replace"
expect_eq "$(od -An -c old.spz | tr -s ' ')" " a . w a v \r \n b . w a v \r \n" "replaced bytes"

echo "dialogs: all passed"
