// LinuxPlatform: the program's platform on Linux.
//
// The parameters are the program's arguments as the shell or the file
// manager delivered them, bytes unchanged, empty ones skipped. Dialogs come
// from the GTK dialog module, loaded at the first dialog; without a display a
// message box prints its text (as UTF-8) on standard output and counts as
// closed with OK, and the save dialog counts as cancelled. The message loop
// waits for its timers; with no timer it waits for SIGINT, SIGTERM or SIGHUP,
// which it reports as the quit message.
#ifndef TIMBRAL_PLATFORM_LINUX_LINUX_PLATFORM_H_
#define TIMBRAL_PLATFORM_LINUX_LINUX_PLATFORM_H_

#include <chrono>
#include <vector>

#include "platform/linux/alsa_sound.h"
#include "platform/linux/posix_file_system.h"
#include "platform/platform.h"

class LinuxPlatform : public Platform {
 public:
  LinuxPlatform(int argc, char** argv);

  const std::vector<std::string>& CommandLineParams() override { return params_; }
  bool GetMessage() override;
  void DispatchMessage() override {}
  void SetTimer(unsigned period_ms) override;
  int MessageBox(std::string_view text, std::string_view caption, unsigned style) override;
  bool GetSaveFileName(SaveFileRequest& request) override;
  void PlaySoundFile(const std::string& name, unsigned flags) override;
  void PlaySoundImage(std::string_view wave_image, unsigned flags) override;
  void StopSound() override { sound_.Stop(); }
  FileSystem& Files() override { return files_; }
  std::optional<std::string_view> Resource(std::string_view name) override;

 private:
  void* Dialogs();

  std::vector<std::string> params_;
  PosixFileSystem files_;
  AlsaSound sound_;
  struct Timer {
    std::chrono::steady_clock::time_point next;
    std::chrono::milliseconds period;
  };
  std::vector<Timer> timers_;
  void* dialogs_ = nullptr;
  bool dialogs_tried_ = false;
};

#endif  // TIMBRAL_PLATFORM_LINUX_LINUX_PLATFORM_H_
