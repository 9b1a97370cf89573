// Writes the demo sounds of examples/: two short chimes as 16-bit mono wave
// files. Run by hand: make_examples DIR.
#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

// Each note lasts 0.18 s at 22050 Hz, which is 3969 samples, and the notes are appended back to
// back into one mono 16-bit wave.
static void Chime(const std::string& path, std::initializer_list<double> notes) {
  const int rate = 22050;
  const double note_seconds = 0.18;
  std::vector<short> samples;
  for (double frequency : notes) {
    int n = static_cast<int>(rate * note_seconds);
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / rate;
      // The sound fades exponentially and ramps up over the first 40 samples. Since |v| is at most
      // 1.3, the peak is at most 11700, which fits in a short.
      double envelope = std::exp(-t * 9.0) * std::min(1.0, i / 40.0);
      double v = std::sin(2 * M_PI * frequency * t) + 0.3 * std::sin(4 * M_PI * frequency * t);
      samples.push_back(static_cast<short>(v * envelope * 9000));
    }
  }
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
}

int main(int argc, char** argv) {
  // With no argument, both files go into the current directory.
  std::string dir = argc > 1 ? argv[1] : ".";
  Chime(dir + "/rising.wav", {523.25, 659.25, 783.99});
  Chime(dir + "/falling.wav", {783.99, 659.25, 523.25});
  return 0;
}
