// Writes a 16-bit wave file of a steady tone, for benchmarks.
// Usage: make_wave FILE SECONDS CHANNELS RATE [HZ]
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  // With fewer than four arguments after the program name it exits with code 2 and creates no
  // file.
  if (argc < 5) return 2;
  double seconds = std::atof(argv[2]);
  int channels = std::atoi(argv[3]);
  int rate = std::atoi(argv[4]);
  double hz = argc > 5 ? std::atof(argv[5]) : 440;
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(argv[1], SFM_WRITE, &info);
  if (!f) return 1;
  // The frame count is truncated: 1.5 seconds at 44100 Hz gives 66150 frames, each holding one
  // sample per channel.
  const sf_count_t total = static_cast<sf_count_t>(seconds * rate);
  std::vector<short> block(static_cast<size_t>(4096 * channels));
  for (sf_count_t done = 0; done < total;) {
    // The last block may be partial, so only n frames are filled and written.
    sf_count_t n = std::min<sf_count_t>(4096, total - done);
    // Every channel gets the same sample, and the phase uses the absolute frame index done + i, so
    // consecutive blocks join without a jump in the wave.
    for (sf_count_t i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c)
        block[static_cast<size_t>(i * channels + c)] =
            static_cast<short>(12000 * std::sin(2 * M_PI * hz * (done + i) / rate));
    sf_writef_short(f, block.data(), n);
    done += n;
  }
  sf_close(f);
  return 0;
}
