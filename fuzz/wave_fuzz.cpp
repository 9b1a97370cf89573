// Fuzzes the wave decoding path: any bytes given as a wave image are played
// (to ALSA's null device) or refused, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/linux/alsa_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static AlsaSound* sound = [] {
    setenv("TIMBRAL_AUDIO_DEVICE", "null", 1);
    return new AlsaSound();
  }();
  sound->PlayImage(std::string_view(reinterpret_cast<const char*>(data), size), false, false);
  return 0;
}
