// MemoryFileSystem: an in-memory file system with Windows' rules, for tests.
//
// Names match without regard to case (the program's lower-case table); "\"
// and "/" both separate folders. A test can mark files read-only, held open by
// another program, or larger than memory, and can make writes fail, to see
// what the elements do then. Every deletion and recycling is recorded.
#ifndef TIMBRAL_PLATFORM_FAKE_MEMORY_FILE_SYSTEM_H_
#define TIMBRAL_PLATFORM_FAKE_MEMORY_FILE_SYSTEM_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

class MemoryFileSystem : public FileSystem {
 public:
  struct Node {
    bool directory = false;
    std::string bytes;
    uint32_t attributes = kFileAttributeNormal;
    bool held_by_reader = false;            // another program reads it: no writer may open it
    bool held_by_writer = false;            // another program writes it: nobody may open it
    std::optional<uint64_t> reported_size;  // the size the system claims, if not the real one
  };

  Node& AddFile(const std::string& path, const std::string& bytes = std::string(),
                uint32_t attributes = kFileAttributeNormal);
  void AddDirectory(const std::string& path);
  bool Exists(const std::string& path) const;
  std::string Contents(const std::string& path) const;
  void Remove(const std::string& path);

  bool fail_writes = false;
  std::vector<std::string> deleted;
  std::vector<std::string> recycled;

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
  static std::string Key(const std::string& path);
  Node* Find(const std::string& path);
  bool ParentExists(const std::string& key) const;

  struct Open {
    std::string key;
    bool writer;
  };
  std::map<std::string, Node> nodes_;
  std::map<FileHandle, Open> open_;
  FileHandle next_handle_ = 1;
};

#endif  // TIMBRAL_PLATFORM_FAKE_MEMORY_FILE_SYSTEM_H_
