#include "platform/linux/name_resolver.h"

#include <dirent.h>

#include <cstdlib>
#include <vector>

#include "platform/cp1251.h"

static std::optional<std::string> DriveFromEnvironment(char letter) {
  std::string variable = "TIMBRAL_DRIVE_";
  variable += letter;
  const char* value = std::getenv(variable.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

NameResolver::NameResolver(DriveLookup drives)
    : drives_(drives ? std::move(drives) : DriveLookup(DriveFromEnvironment)) {}

static bool IsDrivePath(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

const NameResolver::Folder& NameResolver::List(const std::string& folder, bool windows_bytes) {
  std::string cache_key = (windows_bytes ? "w" : "n") + folder;
  Folder& entry = folders_[cache_key];
  if (entry.listed) return entry;
  entry.listed = true;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return entry;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    entry.exact.emplace(name, name);
    std::string program_bytes = name;
    if (windows_bytes && !cp1251::Cp1251FromUtf8(name, program_bytes)) continue;
    entry.lowered.emplace(cp1251::Lower(program_bytes), name);
  }
  closedir(dir);
  return entry;
}

std::optional<std::string> NameResolver::Resolve(const std::string& name) {
  if (name.empty()) return std::nullopt;

  std::string path;  // the Linux path built so far
  std::vector<std::string> components;
  bool windows_bytes = IsDrivePath(name);
  if (windows_bytes) {
    char letter = name[0] >= 'a' ? static_cast<char>(name[0] - 32) : name[0];
    std::optional<std::string> root = drives_(letter);
    if (!root) return std::nullopt;
    path = *root;
    std::string rest;
    for (size_t i = 2, start = 2; i <= name.size(); ++i) {
      if (i == name.size() || name[i] == '\\' || name[i] == '/') {
        if (i > start) components.push_back(name.substr(start, i - start));
        start = i + 1;
      }
    }
  } else {
    if (name[0] == '/') path = "/";
    for (size_t i = 0, start = 0; i <= name.size(); ++i) {
      if (i == name.size() || name[i] == '/') {
        if (i > start) components.push_back(name.substr(start, i - start));
        start = i + 1;
      }
    }
  }

  bool found = true;  // every component so far names an existing entry
  for (const std::string& component : components) {
    std::string fs_name = component;
    if (windows_bytes) fs_name = cp1251::Utf8FromCp1251(component);
    if (found && component != "." && component != "..") {
      const Folder& folder = List(path, windows_bytes);
      if (!folder.exact.count(fs_name)) {
        auto it = folder.lowered.find(cp1251::Lower(component));
        if (it != folder.lowered.end())
          fs_name = it->second;
        else
          found = false;
      }
    }
    if (!path.empty() && path.back() != '/') path += '/';
    path += fs_name;
  }
  if (path.empty()) path = ".";
  return path;
}

void NameResolver::Forget(const std::string& folder) {
  folders_.erase("w" + folder);
  folders_.erase("n" + folder);
}
