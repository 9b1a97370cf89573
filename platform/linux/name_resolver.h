// NameResolver: finds the Linux file that a name given to the program means,
// with Windows' rules.
//
// Names match without regard to case, component by component: an entry named
// exactly so wins, else the entry whose name lower-cased with the program's
// table equals the component lower-cased. Each folder is listed once and kept
// with its lower-cased names, so resolving many names in one folder stays
// linear. A Windows drive path ("X:\..." or "X:...") is never a relative name:
// it reaches a folder only through the setting TIMBRAL_DRIVE_X, its
// backslashes separate folders and its bytes are Windows-1251; an unmapped
// drive holds no files. Other names are Linux paths with bytes as given.
#ifndef TIMBRAL_PLATFORM_LINUX_NAME_RESOLVER_H_
#define TIMBRAL_PLATFORM_LINUX_NAME_RESOLVER_H_

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/linux/folder_index.h"

class NameResolver {
 public:
  // Reads the folder a drive letter (upper case) maps to; the process
  // environment by default.
  using DriveLookup = std::function<std::optional<std::string>(char letter)>;
  explicit NameResolver(DriveLookup drives = DriveLookup());

  // The Linux path for name; none when name cannot reach a file (an empty
  // name, an unmapped drive). A path that does not exist resolves as far as
  // it can and keeps the rest as given, so that a new file can be created.
  std::optional<std::string> Resolve(const std::string& name);

  // Forgets what is known of folder's entries (after a change in it).
  void Forget(const std::string& folder);

 private:
  struct Folder {
    bool listed = false;
    FolderIndex by_lowered;                  // lowered name -> first entry
    std::unordered_set<std::string> others;  // entries not found by their lowered name
  };
  struct Resolution {
    std::string path;   // the Linux path
    bool found = true;  // every component names an existing entry
  };
  const Folder& List(const std::string& folder, bool windows_bytes);
  void Append(Resolution& r, const std::string& component, bool windows_bytes);
  std::optional<Resolution> Walk(const std::string& name, bool windows_bytes);

  DriveLookup drives_;
  std::unordered_map<std::string, Folder> folders_;
  std::unordered_map<std::string, Resolution> resolved_folders_;  // by the folder as given
};

#endif  // TIMBRAL_PLATFORM_LINUX_NAME_RESOLVER_H_
