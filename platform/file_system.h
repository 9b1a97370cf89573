// FileSystem: the file services the elements take from the operating system.
//
// Names are the program's single-byte texts, passed on unchanged; the real
// implementations decide how such a name finds a file. Open modes follow the
// playlist's needs: OpenShared reads an existing file while other readers are
// allowed and writers are not; OpenExclusive opens or creates a file for
// writing with no other opener. WriteWhole either replaces the whole content of
// an exclusively opened file or leaves the old content untouched.
#ifndef TIMBRAL_PLATFORM_FILE_SYSTEM_H_
#define TIMBRAL_PLATFORM_FILE_SYSTEM_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr uint32_t kInvalidFileAttributes = 0xFFFFFFFFu;
inline constexpr uint32_t kFileAttributeReadOnly = 0x01;
inline constexpr uint32_t kFileAttributeHidden = 0x02;
inline constexpr uint32_t kFileAttributeDirectory = 0x10;
inline constexpr uint32_t kFileAttributeNormal = 0x80;

using FileHandle = int64_t;
inline constexpr FileHandle kInvalidFile = -1;

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The attributes of path, or kInvalidFileAttributes when they cannot be read.
  virtual uint32_t GetAttributes(const std::string& path) = 0;
  virtual FileHandle OpenShared(const std::string& path) = 0;
  virtual FileHandle OpenExclusive(const std::string& path) = 0;
  virtual std::optional<uint64_t> Size(FileHandle file) = 0;
  // Reads up to size bytes from the start; the number read, or -1.
  virtual int64_t Read(FileHandle file, char* buffer, uint64_t size) = 0;
  // Makes bytes the whole content of the file, all of it or nothing.
  virtual bool WriteWhole(FileHandle file, std::string_view bytes) = 0;
  virtual void Close(FileHandle file) = 0;
  virtual bool Delete(const std::string& path) = 0;
  // Moves the files of a list of names (each ended by a NUL, the list by an
  // empty name) to the Recycle Bin.
  virtual bool Recycle(std::string_view names, const std::string& progress_title) = 0;
};

#endif  // TIMBRAL_PLATFORM_FILE_SYSTEM_H_
