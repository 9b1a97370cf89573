// Wave files for sound tests: a sine written in any encoding, libsndfile's
// own decoding of a file, and the float samples ALSA's file device captured.
#ifndef TIMBRAL_TESTING_WAVES_H_
#define TIMBRAL_TESTING_WAVES_H_

#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "testing/temp_dir.h"

// Writes a sine of frequency hz; false when libsndfile refuses the format.
inline bool WriteWave(const std::string& path, int format, int channels, int rate, int frames,
                      double hz) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (f == nullptr) return false;
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * hz * (c + 1) * i / rate)));
  sf_writef_float(f, samples.data(), frames);
  sf_close(f);
  return true;
}

inline std::vector<float> Decode(const std::string& path) {
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (f == nullptr) return {};
  std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
  samples.resize(
      static_cast<size_t>(sf_readf_float(f, samples.data(), info.frames) * info.channels));
  sf_close(f);
  return samples;
}

// The samples in a capture of ALSA's file device (raw float samples).
inline std::vector<float> Captured(const std::string& path) {
  std::string bytes = TempDir::ReadFile(path);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

#endif  // TIMBRAL_TESTING_WAVES_H_
