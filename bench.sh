#!/bin/sh
# Runs the benchmarks: whole-process comparisons against reference programs,
# run side by side, and the micro-benchmarks. Writes bench/RESULTS.md.
# Not part of the tests.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools/install_packages.sh"
# shellcheck disable=SC2086
install_packages $BUILD_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev alsa-utils coreutils \
  pulseaudio pulseaudio-utils libasound2-plugins sox libsox-fmt-alsa
cmake -S "$here" -B "$here/build" -G Ninja -DTIMBRAL_TESTS=ON >/dev/null
cmake --build "$here/build" --target timbral compare make_wave gap micro_bench >/dev/null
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
echo "## Between sounds: the silence at the output between two sounds of a playlist"
echo
echo "A PulseAudio server with a null sink, recorded from its monitor; a silent stream with"
echo "a 5 ms latency keeps the sink's latency low. Two 0.5 s tones, one after the other."
echo
echo "| command | silence between the sounds | wall time |"
echo "|---|---|---|"
"$b/make_wave" "$work/a.wav" 0.5 2 44100 440
"$b/make_wave" "$work/b.wav" 0.5 2 44100 660
printf '%s\r\n%s\r\n' "$work/a.wav" "$work/b.wav" > "$work/ab.spz"
(
  export XDG_RUNTIME_DIR="$work/pulse-run" HOME="$work/pulse-home"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 \
    --load="module-null-sink sink_name=out rate=44100" --load=module-native-protocol-unix 2>/dev/null
  sleep 1
  pacat --latency-msec=5 --format=s16le --rate=44100 --channels=2 < /dev/zero &
  silent=$!
  sleep 0.5
  measure() {
    label=$1
    shift
    parec -d out.monitor --format=s16le --rate=44100 --channels=2 > "$work/rec.raw" &
    rec=$!
    sleep 0.3
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    sleep 0.3
    kill $rec
    wait $rec 2>/dev/null || true
    echo "| $label | $("$b/gap" "$work/rec.raw") ms | $(( (end - start) / 1000000 )) ms |"
  }
  measure "\`timbral ab.spz\`" env TIMBRAL_AUDIO_DEVICE=pulse "$b/timbral" "$work/ab.spz"
  measure "\`paplay a.wav; paplay b.wav\`" sh -c "paplay '$work/a.wav'; paplay '$work/b.wav'"
  measure "\`play a.wav b.wav\`" env AUDIODRIVER=alsa AUDIODEV=pulse play -q "$work/a.wav" "$work/b.wav"
  measure "\`timbral a.wav\` (one sound, to see when it returns)" env TIMBRAL_AUDIO_DEVICE=pulse "$b/timbral" "$work/a.wav"
  kill $silent
  pulseaudio -k
)
echo
echo "Target: under 10 ms of silence; a synchronous play returns within one device period (10 ms)"
echo "of its sound's end."
echo
echo "## Micro-benchmarks"
echo
echo '```'
"$b/micro_bench" --benchmark_min_time=0.5 2>/dev/null
echo '```'
} | tee "$out"
