// AlsaSound: plays wave sounds on Linux, decoded by libsndfile and played
// through ALSA.
//
// Sounds are streamed in small blocks, so memory stays flat whatever their
// length. A synchronous play returns when at most one device period of its
// sound is left to be heard, and the output keeps running into the next sound
// while they share a format, so consecutive sounds follow each other without
// a gap; the last tail is played out when the output closes. An asynchronous
// or looping play runs on a playback thread, which the next call stops first.
// The device is the setting TIMBRAL_AUDIO_DEVICE ("default" when unset).
// Whatever cannot be played (not a wave, absurd values, no device) gives one
// line on standard error and is skipped.
#ifndef TIMBRAL_PLATFORM_LINUX_ALSA_SOUND_H_
#define TIMBRAL_PLATFORM_LINUX_ALSA_SOUND_H_

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

class AlsaSound {
 public:
  AlsaSound();
  ~AlsaSound();

  // path is a Linux path; name is how the program named the sound, for messages.
  void PlayFile(const std::string& path, const std::string& name, bool async, bool loop);
  void PlayImage(std::string_view wave_image, bool async, bool loop);
  void Stop();

 private:
  struct Source;
  void Start(std::unique_ptr<Source> source, bool async, bool loop);
  void Play(Source* source, bool loop);
  bool OpenOutput(const Source& source);
  void AwaitEnd(void* pcm);
  void CloseOutput();

  std::string device_;
  struct Output {
    void* pcm = nullptr;  // snd_pcm_t
    int channels = 0;
    int rate = 0;
  } output_;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
};

#endif  // TIMBRAL_PLATFORM_LINUX_ALSA_SOUND_H_
