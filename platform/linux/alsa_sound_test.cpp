// What reaches the output through ALSA's file device equals libsndfile's own
// decoding of the wave file.
#include "platform/linux/alsa_sound.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>

#include "testing/temp_dir.h"
#include "testing/waves.h"

namespace {

// One libsndfile format with the channel count and rate WriteWave writes it in.
struct Encoding {
  const char* name;
  int format;
  int channels;
  int rate;
};

class AlsaSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ALSA's file plugin writes the raw float samples to out.raw in the test folder. AlsaSound
    // reads the setting in its constructor, so every sound object is made after SetUp.
    setenv("TIMBRAL_AUDIO_DEVICE", ("file:'" + (dir / "out.raw") + "',raw").c_str(), 1);
  }
  void TearDown() override { unsetenv("TIMBRAL_AUDIO_DEVICE"); }

  std::string MakeWave(const std::string& name, const Encoding& e, int frames, double hz) {
    std::string path = dir / name;
    EXPECT_TRUE(WriteWave(path, e.format, e.channels, e.rate, frames, hz)) << e.name;
    return path;
  }

  TempDir dir;
};

}  // namespace

TEST_F(AlsaSoundTest, EveryWaveEncodingReachesTheOutputAsDecoded) {
  const Encoding encodings[] = {
      {"PCM 8", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 22050},
      {"PCM 16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100},
      {"PCM 24", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 48000},
      {"PCM 32", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 1, 44100},
      {"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100},
      {"double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 32000},
      {"mu-law", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 8000},
      {"A-law", SF_FORMAT_WAV | SF_FORMAT_ALAW, 1, 8000},
      {"IMA ADPCM", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 22050},
      {"MS ADPCM", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 22050},
      {"GSM 6.10", SF_FORMAT_WAV | SF_FORMAT_GSM610, 1, 8000},
      {"extensible, 6 channels", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 6, 48000},
  };
  for (const Encoding& e : encodings) {
    SCOPED_TRACE(e.name);
    std::string path = MakeWave("sound.wav", e, 5000, 440);
    {
      AlsaSound sound;
      // The destructor at the closing brace plays out the tail, so out.raw is complete before it
      // is read below.
      sound.PlayFile(path, "sound.wav", false, false);
    }
    std::vector<float> expected = Decode(path);
    ASSERT_FALSE(expected.empty());
    // The captured floats must equal libsndfile's decoding exactly, sample for sample.
    EXPECT_EQ(Captured(dir / "out.raw"), expected);
  }
}

TEST_F(AlsaSoundTest, SoundsOfOneFormatFollowEachOtherInOrder) {
  Encoding e{"PCM 16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100};
  std::string a = MakeWave("a.wav", e, 3000, 440);
  std::string b = MakeWave("b.wav", e, 2000, 660);
  {
    AlsaSound sound;
    sound.PlayFile(a, "a.wav", false, false);
    // Both plays share one format and so one running stream; the capture must be a followed
    // directly by b, with nothing between them.
    sound.PlayFile(b, "b.wav", false, false);
  }
  std::vector<float> expected = Decode(a);
  std::vector<float> second = Decode(b);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(Captured(dir / "out.raw"), expected);
}

TEST_F(AlsaSoundTest, AWaveImageFromMemoryPlaysLikeAFile) {
  Encoding e{"PCM 16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050};
  std::string path = MakeWave("image.wav", e, 1500, 300);
  // The image stays alive in this string through the synchronous play, as the view it is played
  // from requires.
  std::string image = TempDir::ReadFile(path);
  {
    AlsaSound sound;
    sound.PlayImage(image, false, false);
  }
  EXPECT_EQ(Captured(dir / "out.raw"), Decode(path));
}

TEST_F(AlsaSoundTest, AsynchronousAndLoopingPlayStopWhenReplaced) {
  Encoding e{"PCM 16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000};
  std::string path = MakeWave("loop.wav", e, 800, 500);
  // 800 mono frames are 800 floats, so one pass is 3200 bytes of the capture.
  const size_t one_pass = Decode(path).size() * sizeof(float);
  AlsaSound sound;
  sound.PlayFile(path, "loop.wav", true, true);  // returns at once
  // 800 frames at 8000 Hz last 100 ms; the check below needs more than two passes, over 6400
  // bytes, to have reached out.raw within this wait.
  usleep(50000);
  sound.Stop();
  size_t stopped = std::filesystem::file_size(dir / "out.raw");
  EXPECT_GT(stopped, 2 * one_pass) << "the sound repeated";
  // After Stop has joined the worker nothing more may be written, so the size must stay the same.
  usleep(20000);
  EXPECT_EQ(std::filesystem::file_size(dir / "out.raw"), stopped) << "and then stopped";
}

TEST_F(AlsaSoundTest, WhatIsNotAPlayableWaveIsSkipped) {
  dir.Write("text.wav", "just some text, not a sound\n");
  // Sixteen bytes: a RIFF header cut off where the format chunk begins.
  dir.Write("truncated.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
  // A FIFO must be refused by the regular-file check, without the player waiting for a writer.
  ASSERT_EQ(mkfifo((dir / "fifo.wav").c_str(), 0644), 0);
  Encoding e{"PCM 16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000};
  std::string good = MakeWave("good.wav", e, 400, 500);
  std::string zero_rate = TempDir::ReadFile(good);
  // In a canonical wave header the 32-bit little-endian sample rate sits at byte 24.
  zero_rate.replace(24, 4, std::string(4, '\0'));  // the header's sample rate
  dir.Write("zero-rate.wav", zero_rate);
  std::string huge_rate = TempDir::ReadFile(good);
  huge_rate.replace(24, 4, std::string("\x00\xca\x9a\x3b", 4));  // 10^9
  dir.Write("huge-rate.wav", huge_rate);
  AlsaSound sound;
  for (const char* name :
       {"text.wav", "truncated.wav", "fifo.wav", "zero-rate.wav", "huge-rate.wav", "missing.wav"})
    sound.PlayFile(dir / name, name, false, false);
  // None of the six reaches the device, so the file plugin never creates out.raw.
  EXPECT_FALSE(dir.Exists("out.raw")) << "nothing reached the output";
  sound.PlayFile(good, "good.wav", false, false);
  EXPECT_TRUE(dir.Exists("out.raw"));
}
