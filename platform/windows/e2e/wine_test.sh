#!/bin/sh
# The Windows program under Wine, driven as a user would: boxes, the save
# dialog, sound, playlists and the command line's splitting.
# Usage: wine_test.sh BUILD_WINDOWS_DIR EXAMPLES_DIR
set -u
build=$1
examples=$2
. "$(dirname "$0")/../../linux/e2e/lib.sh"
work=$(mktemp -d)
start_display
trap 'kill $XVFB_PID 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

# A private Russian locale gives Wine the Windows-1251 ANSI code page.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" 2>/dev/null
export LOCPATH="$work/locale" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Sounds go to a file through ALSA's file device.
mkdir -p "$work/home"
printf 'pcm.!default { type file; slave.pcm "null"; file "%s/cap.raw"; format "raw" }\n' \
  "$work" > "$work/home/.asoundrc"
export HOME="$work/home"
wineboot -i >/dev/null 2>&1
wineserver -w

timbral="$build/timbral.exe"
files="$work/files"
mkdir -p "$files"
wfiles="Z:$(echo "$files" | tr / '\\')"
legacy="$WINEPREFIX/drive_c/windows/system/П-з"
mkdir -p "$(dirname "$legacy")"

# "/i": the note, and nothing else.
echo old > "$legacy"
open_window "VaDar Info" wine "$timbral" /i
xdotool key Return
wait_exit $pid
expect_eq "$EXIT_CODE" 0 "note"
[ -f "$legacy" ] || fail "the note leaves the legacy file alone"

# No parameters: the help box, closed with Return and then with Escape; the
# legacy file is gone after the first run.
for key in Return Escape; do
  open_window "Тимбрал 2.0" wine "$timbral"
  xdotool key "$key"
  wait_exit $pid
  expect_eq "$EXIT_CODE" 0 "help closed with $key"
  [ ! -e "$legacy" ] || fail "legacy file removed"
done

# One wave file: its samples reach the output, with no window.
cp "$examples/rising.wav" "$files/a.wav"
cp "$examples/falling.wav" "$files/b.wav"
wine "$timbral" "$wfiles\\a.wav" 2>/dev/null
expect_eq "$?" 0 "one wave"
tail -c +45 "$files/a.wav" | cmp -s - "$work/cap.raw" || fail "the samples of a.wav reach the output"

# Two wave files: a typed name gets the playlist; a cancel writes nothing.
save_dialog() {
  open_window "Сохранить файл Тимбрала" wine "$timbral" "$wfiles\\a.wav" "$wfiles\\b.wav"
}
save_dialog
xdotool type "$wfiles\\list.spz"
xdotool key Return
wait_exit $pid
expect_eq "$EXIT_CODE" 0 "save"
expect_eq "$(cat "$files/list.spz")" "$(printf '%s\r\n%s\r' "$wfiles\\a.wav" "$wfiles\\b.wav")" "saved playlist"
save_dialog
xdotool key Escape
wait_exit $pid
expect_eq "$EXIT_CODE" 0 "cancel"
expect_eq "$(ls "$files")" "$(printf 'a.wav\nb.wav\nlist.spz')" "a cancel writes nothing"

# A playlist with a missing line: the present sounds are played in order.
printf '%s\r\n%s\r\n\r\n%s\r\n' "$wfiles\\b.wav" "$wfiles\\missing.wav" "$wfiles\\a.wav" > "$files/p.spz"
WINEDEBUG=trace+file wine "$timbral" "$wfiles\\p.spz" 2>"$work/trace.log"
expect_eq "$?" 0 "playlist"
opened=$(grep -a 'trace:file:CreateFileW' "$work/trace.log" | grep -aoE '(a|b|missing)\.wav' | tr '\n' ' ')
expect_eq "$opened" "b.wav a.wav " "sounds opened in the playlist's order"

# The command line is split by the program's own rules: quotes around a name
# with blanks are removed, quotes inside a name are kept (no such file, so it
# is dropped), Cyrillic bytes pass unchanged.
mkdir -p "$files/my music"
cp "$examples/rising.wav" "$files/my music/a b.wav"
cp "$examples/falling.wav" "$files/в.wav"
rm -f "$files/list.spz"
printf '"%s" "%s" %s %s' "$timbral" "$wfiles\\my music\\a b.wav" "$wfiles\\\"my music\"\\a b.wav" \
  "$wfiles\\в.wav" | iconv -f UTF-8 -t WINDOWS-1251 > "$work/cmdline"
open_window "Сохранить файл Тимбрала" \
  wine "$build/e2e_launch.exe" "$(echo "$work" | sed 's|/|\\|g; s|^|Z:|')\\cmdline"
xdotool type "$wfiles\\list.spz"
xdotool key Return
wait_exit $pid
expect_eq "$EXIT_CODE" 0 "split command line"
expect_eq "$(iconv -f WINDOWS-1251 -t UTF-8 < "$files/list.spz" | od -An -c | tr -s ' \n' ' ')" \
  "$(printf '%s\r\n%s\r\n' "$wfiles\\my music\\a b.wav" "$wfiles\\в.wav" | od -An -c | tr -s ' \n' ' ')" \
  "playlist from the split command line"

echo "wine: all passed"
