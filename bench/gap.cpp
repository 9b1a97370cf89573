// Measures the silence between two sounds in a recording: reads 16-bit
// stereo samples (raw, 44.1 kHz) and prints the longest run of silence
// between the first and the last sound, in milliseconds.
// Usage: gap RECORDING.raw
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t frames = bytes.size() / 4;
  auto loud = [&](size_t f) {
    const auto* s = reinterpret_cast<const short*>(bytes.data() + f * 4);
    return std::abs(s[0]) > 100 || std::abs(s[1]) > 100;
  };
  size_t first = 0, last = frames;
  while (first < frames && !loud(first)) ++first;
  while (last > first && !loud(last - 1)) --last;
  size_t longest = 0;
  for (size_t f = first, run = 0; f < last; ++f) {
    run = loud(f) ? 0 : run + 1;
    if (run > longest) longest = run;
  }
  std::printf("%.1f\n", first < last ? longest * 1000.0 / 44100 : -1.0);
  return 0;
}
