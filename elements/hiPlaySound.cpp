/*
 * Play picks a sound by name, file first and then resource, plays it with the flags for Mode, and
 * always fires OnPlayed.
 */
#include "elements/hiPlaySound.h"

#include "elements/file_present.h"
#include "platform/platform.h"
#include "runtime/resource.h"

void THIPlaySound::Play(TData& value, uint16_t) {
  // Indexed by Mode: wait until done, return at once, or return at once and loop.
  static constexpr unsigned kPlayFlags[] = {kSndSync, kSndAsync, kSndAsync | kSndLoop};
  std::string name = !SoundName.empty() ? SoundName : PullText(value, &FileName_link, FileName);
  // A Mode past the table plays as Mode 0.
  unsigned flags = kPlayFlags[Mode < 3 ? Mode : 0];
  Platform& os = Os();
  if (IsFilePresent(name)) {
    os.PlaySoundFile(name, flags);
  } else if (auto image = ResourceData(name)) {
    // A resource image is played from memory, so the memory flag is added.
    os.PlaySoundImage(*image, flags | kSndMemory);
  } else {
    os.StopSound();
  }
  FireNull(OnPlayed);
}
