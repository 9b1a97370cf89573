// WindowsPlatform: the program's platform on the Win32 calls.
//
// The program's own texts are Windows-1251; the message boxes and the save
// dialog's title and file types are shown through the wide-character calls
// after converting them, so they read correctly whatever the system's code
// page. File names stay in the system's ANSI code page: a name chosen in the
// save dialog that the code page cannot hold counts as a cancel.
#ifndef TIMBRAL_PLATFORM_WINDOWS_WINDOWS_PLATFORM_H_
#define TIMBRAL_PLATFORM_WINDOWS_WINDOWS_PLATFORM_H_

#include <vector>

#include "platform/platform.h"
#include "platform/windows/win_file_system.h"

class WindowsPlatform : public Platform {
 public:
  WindowsPlatform();

  const std::vector<std::string>& CommandLineParams() override { return params_; }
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
  std::vector<std::string> params_;
  WinFileSystem files_;
  struct Message {
    unsigned char bytes[64];  // MSG
  } message_;
};

#endif  // TIMBRAL_PLATFORM_WINDOWS_WINDOWS_PLATFORM_H_
