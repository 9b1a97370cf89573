#!/bin/sh
# Builds the help text resource from help.txt: Windows-1251 bytes, CR LF
# between lines, none after the last, one NUL at the end.
set -e
awk 'NR > 1 { printf "\r\n" } { printf "%s", $0 }' "$1" | iconv -f UTF-8 -t WINDOWS-1251 > "$2.tmp"
printf '\000' >> "$2.tmp"
mv "$2.tmp" "$2"
