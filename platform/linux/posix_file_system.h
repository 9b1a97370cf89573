// PosixFileSystem: the program's file services on Linux.
//
// Names are found by NameResolver (Windows' rules on case and drives). The
// Windows sharing modes become advisory flock locks: OpenShared takes a shared
// lock, OpenExclusive an exclusive one, both without waiting, so a Save while
// another Timbral reads or writes the file does nothing, as on Windows. A file
// without write permission counts as read-only, also for root. Only regular
// files are ever opened: FIFOs, devices and sockets are refused before any
// open could block or have an effect. WriteWhole writes a new file beside the
// old one, flushes it, gives it the old file's permissions and renames it into
// place, so a failed write leaves the old content complete.
#ifndef TIMBRAL_PLATFORM_LINUX_POSIX_FILE_SYSTEM_H_
#define TIMBRAL_PLATFORM_LINUX_POSIX_FILE_SYSTEM_H_

#include <map>
#include <string>

#include "platform/file_system.h"
#include "platform/linux/name_resolver.h"

class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(NameResolver::DriveLookup drives = NameResolver::DriveLookup())
      : resolver_(std::move(drives)) {}

  // The Linux path a name reaches, or none.
  std::optional<std::string> LinuxPath(const std::string& name) { return resolver_.Resolve(name); }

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
    int fd;
    std::string path;
  };
  void ForgetFolderOf(const std::string& path);

  NameResolver resolver_;
  std::map<FileHandle, Open> open_;
  FileHandle next_handle_ = 1;
};

#endif  // TIMBRAL_PLATFORM_LINUX_POSIX_FILE_SYSTEM_H_
