// WinFileSystem: the program's file services on the Win32 file calls.
//
// Names are ANSI bytes, handed to the "A" calls unchanged. WriteWhole writes a
// temporary file beside the target, flushes it and only then puts it in the
// target's place (ReplaceFileA keeps the target's attributes and security),
// so a failed write leaves the old content complete.
#ifndef TIMBRAL_PLATFORM_WINDOWS_WIN_FILE_SYSTEM_H_
#define TIMBRAL_PLATFORM_WINDOWS_WIN_FILE_SYSTEM_H_

#include <map>
#include <string>

#include "platform/file_system.h"

class WinFileSystem : public FileSystem {
 public:
  uint32_t GetAttributes(const std::string& path) override;
  FileHandle OpenShared(const std::string& path) override;
  FileHandle OpenExclusive(const std::string& path) override;
  std::optional<uint64_t> Size(FileHandle file) override;
  int64_t Read(FileHandle file, char* buffer, uint64_t size) override;
  bool WriteWhole(FileHandle file, std::string_view bytes) override;
  void Close(FileHandle file) override;
  bool Delete(const std::string& path) override;
  bool Recycle(std::string_view names, const std::string& progress_title) override;

 private:
  struct Open {
    void* handle;  // HANDLE; null once WriteWhole has closed it
    std::string path;
  };
  FileHandle Keep(void* handle, const std::string& path);
  std::map<FileHandle, Open> open_;
  FileHandle next_handle_ = 1;
};

#endif  // TIMBRAL_PLATFORM_WINDOWS_WIN_FILE_SYSTEM_H_
