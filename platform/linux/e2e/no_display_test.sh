#!/bin/sh
# The Linux program without any display.
# Usage: no_display_test.sh TIMBRAL EXAMPLES_DIR
set -u
timbral=$1
examples=$2
. "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

expect_eq "$("$timbral" /i)" "This program made by VaDar." "note"
expect_eq "$("$timbral" | head -n 1)" "Программа предназначена для проигрывания wav-файлов, она не имеет интерфейса." "help"
expect_eq "$("$timbral" | tail -n 1)" "Изменения в Реестре: -" "help's last line"

# A display that cannot be opened: the same text, and one line saying why.
err=$(DISPLAY=:987 "$timbral" 2>&1 >/dev/null)
expect_eq "$err" "timbral: cannot open the display :987" "unreachable display"

cp "$examples/rising.wav" a.wav
cp "$examples/falling.wav" b.wav
err=$(TIMBRAL_AUDIO_DEVICE=null "$timbral" a.wav b.wav 2>&1 >/dev/null)
expect_eq "$?" 0 "two waves without display"
expect_eq "$(echo "$err" | grep -c 'save dialog')" 1 "one line on standard error"
expect_eq "$(ls)" "$(printf 'a.wav\nb.wav')" "nothing is saved"

# No audio device: one line, a normal end.
err=$(TIMBRAL_AUDIO_DEVICE=no_such_device "$timbral" a.wav 2>&1)
expect_eq "$?" 0 "no audio device"
expect_eq "$(echo "$err" | wc -l)" 1 "one line for no audio device"
echo "no display: all passed"
