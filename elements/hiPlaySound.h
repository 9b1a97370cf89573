// THIPlaySound: plays one wave sound per Play and then fires OnPlayed.
//
// The name is SoundName when set, else read from FileName (link, property,
// incoming value). A present file is played; else a wave image among the
// program's resources of that name; else any playing sound is stopped. Mode
// 0 returns when the sound has ended, 1 at once, 2 at once and repeats.
#ifndef TIMBRAL_ELEMENTS_HIPLAYSOUND_H_
#define TIMBRAL_ELEMENTS_HIPLAYSOUND_H_

#include <string>

#include "runtime/dispatch.h"

class THIPlaySound {
 public:
  uint8_t Mode = 0;
  std::string FileName;
  std::string SoundName;
  TEventLink FileName_link;
  TEventLink OnPlayed;

  void Play(TData& value, uint16_t index);  // input 0
};

#endif  // TIMBRAL_ELEMENTS_HIPLAYSOUND_H_
