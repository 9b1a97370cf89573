/*
 * Turns a file path or an in-memory wave image into a Source, a libsndfile decoder opened on a
 * file descriptor or on MemoryImage's callbacks, checks it, and hands it to Start, which plays it
 * on the calling thread or moves it into a worker thread. Play decodes float frames in blocks of
 * kBlockFrames and writes them to the single ALSA stream kept in output_, which OpenOutput reuses
 * while channels and rate match. PlayFile and PlayImage call Stop before anything else, so a new
 * play never runs beside an earlier worker; cancel_ is how the caller tells a running worker to
 * end.
 */
#include "platform/linux/alsa_sound.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Check refuses sounds outside these channel and rate ranges before any device is opened; a header
// rate of 0 or of 10^9 fails here.
constexpr int kMaxChannels = 64;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 768000;
// Frames decoded and written per step; Play's block holds kBlockFrames × channels floats, so a
// 6-channel sound uses 2048 × 6 = 12288 floats.
constexpr sf_count_t kBlockFrames = 2048;
// The output buffer; ALSA divides it into periods of about a quarter of it,
// the granularity with which a synchronous play notices its end.
constexpr unsigned kLatencyUs = 40000;

// ALSA's own diagnostics would add many lines for one fault; the player says
// what went wrong itself.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// One line per fault, in the form "timbral: name: reason".
void Complain(const std::string& name, const std::string& reason) {
  std::fprintf(stderr, "timbral: %s: %s\n", name.c_str(), reason.c_str());
}

// A wave image in memory, read through libsndfile's virtual I/O.
struct MemoryImage {
  // Not owned: the viewed bytes must stay valid while the decoder reads them, which for an
  // asynchronous play is until the worker ends.
  std::string_view bytes;
  sf_count_t position = 0;

  static sf_count_t Length(void* self) {
    return static_cast<sf_count_t>(static_cast<MemoryImage*>(self)->bytes.size());
  }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    auto* m = static_cast<MemoryImage*>(self);
    // SEEK_SET, and any other whence value, counts from the start.
    sf_count_t base = whence == SEEK_CUR ? m->position : whence == SEEK_END ? Length(self) : 0;
    sf_count_t target = base + offset;
    // A seek before the start or past the end fails with -1 and leaves position unchanged.
    if (target < 0 || target > Length(self)) return -1;
    return m->position = target;
  }
  static sf_count_t Read(void* out, sf_count_t count, void* self) {
    auto* m = static_cast<MemoryImage*>(self);
    // Clamped to the bytes left, so a read at the end returns 0.
    sf_count_t n = std::min(count, Length(self) - m->position);
    std::memcpy(out, m->bytes.data() + m->position, static_cast<size_t>(n));
    m->position += n;
    return n;
  }
  // Images are only read; a write stores nothing.
  static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
  static sf_count_t Tell(void* self) { return static_cast<MemoryImage*>(self)->position; }
};

}  // namespace

// Owns the decoder and, for a file, its descriptor; the destructor closes the decoder before the
// descriptor, which libsndfile does not close because sf_open_fd is given SF_FALSE.
struct AlsaSound::Source {
  std::string name;
  int fd = -1;
  MemoryImage image;
  // The callbacks are static; sf_open_virtual passes this Source's image to each of them as its
  // last argument.
  SF_VIRTUAL_IO io{MemoryImage::Length, MemoryImage::Seek, MemoryImage::Read, MemoryImage::Write,
                   MemoryImage::Tell};
  SNDFILE* file = nullptr;
  SF_INFO info{};

  ~Source() {
    if (file) sf_close(file);
    if (fd >= 0) close(fd);
  }

  bool Check() {
    if (!file) {
      // With a null handle sf_strerror gives the error of the last failed open.
      Complain(name, std::string("not a playable wave file (") + sf_strerror(nullptr) + ")");
      return false;
    }
    // Only RIFF WAV and WAVEX containers pass, even when libsndfile could decode another
    // container.
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV &&
        (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAVEX) {
      Complain(name, "not a wave file");
      return false;
    }
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < kMinRate ||
        info.samplerate > kMaxRate) {
      Complain(name, "unplayable channel count or sample rate");
      return false;
    }
    return true;
  }
};

AlsaSound::AlsaSound() {
  // An empty setting counts as unset.
  const char* device = std::getenv("TIMBRAL_AUDIO_DEVICE");
  device_ = device && *device ? device : "default";
  // The handler is process-wide and silences ALSA's messages for every stream.
  snd_lib_error_set_handler(IgnoreAlsaError);
}

AlsaSound::~AlsaSound() {
  Stop();
  CloseOutput();
}

// Setting cancel_ makes the worker's Play leave its loops and drop what is queued; it is cleared
// afterwards, also when no worker ran, so the next play does not stop at once.
void AlsaSound::Stop() {
  if (worker_.joinable()) {
    cancel_ = true;
    worker_.join();
  }
  cancel_ = false;
}

void AlsaSound::PlayFile(const std::string& path, const std::string& name, bool async, bool loop) {
  Stop();
  auto source = std::make_unique<Source>();
  source->name = name;
  struct stat st;
  // Anything but a regular file (a FIFO, a device, a folder, a missing name) is refused here.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    Complain(name, "not a regular file");
    return;
  }
  // O_NONBLOCK keeps the open from waiting should the path have become a FIFO since the stat;
  // fstat then checks that what was opened is still a regular file.
  source->fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (source->fd < 0 || fstat(source->fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Complain(name, "cannot be opened");
    return;
  }
  source->file = sf_open_fd(source->fd, SFM_READ, &source->info, SF_FALSE);
  // On every early return the Source is freed, and its destructor closes what was opened.
  if (!source->Check()) return;
  Start(std::move(source), async, loop);
}

void AlsaSound::PlayImage(std::string_view wave_image, bool async, bool loop) {
  Stop();
  auto source = std::make_unique<Source>();
  source->name = "wave image";
  source->image.bytes = wave_image;
  source->file = sf_open_virtual(&source->io, SFM_READ, &source->info, &source->image);
  if (!source->Check()) return;
  Start(std::move(source), async, loop);
}

void AlsaSound::Start(std::unique_ptr<Source> source, bool async, bool loop) {
  // A synchronous play ignores loop: Play gets false, so it plays once and returns.
  if (!async) {
    Play(source.get(), false);
    return;
  }
  // The lambda owns the Source, freed when the thread ends. Stop has already joined any earlier
  // worker, which matters because assigning to a joinable std::thread terminates the program.
  worker_ = std::thread([this, owned = std::move(source), loop]() { Play(owned.get(), loop); });
}

bool AlsaSound::OpenOutput(const Source& source) {
  auto* pcm = static_cast<snd_pcm_t*>(output_.pcm);
  // The open stream is reused when channels and rate match and it is prepared or can be prepared
  // again; otherwise it is closed, playing out its tail, and a new one is opened.
  if (pcm && output_.channels == source.info.channels && output_.rate == source.info.samplerate) {
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED || snd_pcm_prepare(pcm) == 0) return true;
  }
  CloseOutput();
  int err = snd_pcm_open(&pcm, device_.c_str(), SND_PCM_STREAM_PLAYBACK, 0);
  if (err < 0) {
    // Static, so the missing device is reported once per process, however many AlsaSound objects
    // try.
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true))
      std::fprintf(stderr, "timbral: no audio device %s (%s); sounds are not played\n",
                   device_.c_str(), snd_strerror(err));
    return false;
  }
  // Float, interleaved samples match sf_readf_float's output; the 1 lets ALSA resample, and
  // kLatencyUs sets the buffer length.
  err = snd_pcm_set_params(pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(source.info.channels),
                           static_cast<unsigned>(source.info.samplerate), 1, kLatencyUs);
  if (err < 0) {
    Complain(source.name,
             std::string("the audio device refuses the format (") + snd_strerror(err) + ")");
    // output_ was already reset by CloseOutput, so the next play tries to open the device again.
    snd_pcm_close(pcm);
    return false;
  }
  // The remembered format is what lets the next OpenOutput reuse this stream.
  output_ = Output{pcm, source.info.channels, source.info.samplerate};
  return true;
}

void AlsaSound::CloseOutput() {
  if (output_.pcm) {
    auto* pcm = static_cast<snd_pcm_t*>(output_.pcm);
    // Draining blocks until the queued frames have been played.
    if (snd_pcm_state(pcm) == SND_PCM_STATE_RUNNING) snd_pcm_drain(pcm);  // the tail still queued
    snd_pcm_close(pcm);
  }
  output_ = Output{};
}

void AlsaSound::Play(Source* source, bool loop) {
  if (!OpenOutput(*source)) return;
  auto* pcm = static_cast<snd_pcm_t*>(output_.pcm);
  const int channels = source->info.channels;
  std::vector<float> block(static_cast<size_t>(kBlockFrames * channels));
  for (;;) {
    sf_count_t frames = sf_readf_float(source->file, block.data(), kBlockFrames);
    if (frames <= 0) {
      // At the end of the data a looping play rewinds and reads again unless cancelled; a failed
      // seek ends it. A read error returns a negative count and ends the play like the end of the
      // data.
      if (loop && !cancel_ && sf_seek(source->file, 0, SEEK_SET) == 0) continue;
      break;
    }
    const float* p = block.data();
    while (frames > 0 && !cancel_) {
      snd_pcm_sframes_t written = snd_pcm_writei(pcm, p, static_cast<snd_pcm_uframes_t>(frames));
      // snd_pcm_recover, told to stay silent, restarts the stream after an underrun or a suspend
      // and returns 0, so the loop writes the same frames again.
      if (written < 0) written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
      if (written < 0) {
        Complain(source->name, std::string("audio output failed (") +
                                   snd_strerror(static_cast<int>(written)) + ")");
        // The failed stream is closed, so the next play opens the device afresh.
        CloseOutput();
        return;
      }
      frames -= written;
      p += written * channels;
    }
    if (cancel_) break;
  }
  // A cancelled play drops the queued frames so Stop returns without waiting for them; a finished
  // one waits in AwaitEnd and leaves the stream running.
  if (cancel_)
    snd_pcm_drop(pcm);
  else
    AwaitEnd(pcm);
}

// Returns when no more than one period of the sound is left to be heard. The
// stream keeps running, so a next sound of the same format follows without a
// new start of the output; the last tail is played out when the output closes.
void AlsaSound::AwaitEnd(void* handle) {
  auto* pcm = static_cast<snd_pcm_t*>(handle);
  snd_pcm_uframes_t buffer = 0, period = 0;
  // Without a known period the stream is drained completely instead.
  if (snd_pcm_get_params(pcm, &buffer, &period) < 0 || period == 0) {
    snd_pcm_drain(pcm);
    return;
  }
  if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED) snd_pcm_start(pcm);  // shorter than the buffer
  for (;;) {
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_state(pcm) != SND_PCM_STATE_RUNNING || snd_pcm_delay(pcm, &delay) < 0 ||
        delay <= static_cast<snd_pcm_sframes_t>(period))
      return;
    // For example at 44100 Hz with a period of 441 frames and a delay of 2205, 1764 frames are
    // left, a sleep of 1764 × 1000000 / 44100 = 40000 µs before checking again; the 1 ms floor
    // keeps the loop from spinning.
    long frames_left = delay - static_cast<long>(period);
    long micros = std::max(1000L, frames_left * 1000000L / output_.rate);
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
  }
}
