#!/bin/sh
# Runs the benchmarks: whole-process comparisons against reference programs,
# run side by side, and the micro-benchmarks. Writes bench/RESULTS.md.
# Not part of the tests.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools/install_packages.sh"
# shellcheck disable=SC2086
install_packages $BUILD_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev alsa-utils coreutils
cmake -S "$here" -B "$here/build" -G Ninja -DTIMBRAL_TESTS=ON >/dev/null
cmake --build "$here/build" --target timbral compare make_wave micro_bench >/dev/null
b="$here/build"
work=$(mktemp -d /tmp/timbral-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
export TIMBRAL_AUDIO_DEVICE=null
ulimit -s 65536  # room for 100,000 parameters
out="$here/bench/RESULTS.md"
{
echo "# Benchmark results"
echo
echo "Made by \`./bench.sh\` on $(date -u +%Y-%m-%d) ($(nproc) cores, $(uname -m)). Each table: the"
echo "commands run alternately, median wall time, peak resident size, and the ratio of each"
echo "median to the first row's."
echo
echo "## Launch to sound: a 50 ms wave file on ALSA's null device"
echo
echo "| command | median | peak RSS | ratio |"
echo "|---|---|---|---|"
"$b/make_wave" "$work/short.wav" 0.05 2 44100
"$b/compare" -n 41 -- aplay -q -D null "$work/short.wav" --- "$b/timbral" "$work/short.wav"
echo
echo "Target: timbral at most 1.1 x aplay."
echo
echo "## A large drop: files of other extensions, with capitals in their folder names"
echo
echo "| command | median | peak RSS | ratio |"
echo "|---|---|---|---|"
cd "$work"
for n in 10000 100000; do
  mkdir -p "Drop$n/Some Folder"
  seq 0 $((n - 1)) | sed "s|^|Drop$n/Some Folder/F|; s|\$|.txt|" > "list$n"
  (cd "Drop$n/Some Folder" && sed 's|.*/||' "../../list$n" | xargs touch)
  "$b/compare" -n 7 -- stat --format=%n "@list$n" --- "$b/timbral" "@list$n"
done
cd "$here"
echo
echo "Targets: timbral at most 2 x stat; 100,000 files at most 12 x the time of 10,000."
echo
echo "## A large playlist naming missing files"
echo
echo "| command | median | peak RSS | ratio |"
echo "|---|---|---|---|"
for n in 100000 1000000; do
  awk -v n=$n 'BEGIN { for (i = 0; i < n; i++) printf "/no/such/folder/track%07d.wav\r\n", i }' > "$work/big$n.spz"
done
"$b/compare" -n 5 -- "$b/timbral" "$work/big100000.spz" --- "$b/timbral" "$work/big1000000.spz"
echo
echo "Playlist sizes: $(stat --format=%s "$work/big100000.spz") and $(stat --format=%s "$work/big1000000.spz") bytes."
echo "Targets: time linear in the line count (ratio about 10); peak RSS at most 3 x the file's size."
echo
echo "## A long sound: one hour of 44.1 kHz stereo on the null device"
echo
echo "| command | median | peak RSS | ratio |"
echo "|---|---|---|---|"
"$b/make_wave" "$work/hour.wav" 3600 2 44100
"$b/compare" -n 1 -- "$b/timbral" "$work/hour.wav"
rm -f "$work/hour.wav"
echo
echo "Target: peak RSS under 16 MiB (16384 KiB)."
echo
echo "## Micro-benchmarks"
echo
echo '```'
"$b/micro_bench" --benchmark_min_time=0.5 2>/dev/null
echo '```'
} | tee "$out"
