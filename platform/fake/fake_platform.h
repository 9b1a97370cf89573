// FakePlatform: a scripted platform for tests.
//
// It records every call in `calls` (one readable line each) and in typed
// lists, answers message boxes and save dialogs from queues (OK and cancel
// when a queue is empty), never blocks, and takes its files from the
// FileSystem it is given: a MemoryFileSystem or the real one over a temporary
// folder. The message loop delivers one timer message per started timer and
// then the quit message, so a run that forgets to stop still ends.
#ifndef TIMBRAL_PLATFORM_FAKE_FAKE_PLATFORM_H_
#define TIMBRAL_PLATFORM_FAKE_FAKE_PLATFORM_H_

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

class FakePlatform : public Platform {
 public:
  explicit FakePlatform(FileSystem& files) : files_(files) {}

  // Script.
  std::vector<std::string> params;
  std::deque<int> box_answers;
  struct DialogAnswer {
    std::optional<std::string> chosen;  // none: cancelled
    int32_t filter_index = 1;
    std::function<void()> while_open;
  };
  std::deque<DialogAnswer> dialog_answers;
  std::function<void(const std::string& name)> while_playing;
  std::optional<std::map<std::string, std::string>> resources;  // none: the program's own

  // Record.
  struct Box {
    std::string text, caption;
    unsigned style;
  };
  std::vector<Box> boxes;
  std::vector<SaveFileRequest> dialogs;
  std::vector<std::string> played;  // sound file names, in order
  std::vector<std::string> calls;
  int timers_started = 0;
  int messages_dispatched = 0;

  const std::vector<std::string>& CommandLineParams() override { return params; }
  bool GetMessage() override;
  void DispatchMessage() override;
  void SetTimer(unsigned period_ms) override;
  int MessageBox(std::string_view text, std::string_view caption, unsigned style) override;
  bool GetSaveFileName(SaveFileRequest& request) override;
  void PlaySoundFile(const std::string& name, unsigned flags) override;
  void PlaySoundImage(std::string_view wave_image, unsigned flags) override;
  void StopSound() override;
  FileSystem& Files() override { return files_; }
  std::optional<std::string_view> Resource(std::string_view name) override;

 private:
  FileSystem& files_;
  int pending_ticks_ = 0;
};

#endif  // TIMBRAL_PLATFORM_FAKE_FAKE_PLATFORM_H_
