/*
 * Turns a name given to the program into a Linux path one component at a time, matching each
 * component against a cached listing of the folder reached so far. Resolve splits off the leaf,
 * resolves the folder part once through Walk and caches that result under the folder as given,
 * then adds the leaf with Append. Append asks List for the current folder; List reads it with
 * readdir only once and keeps a lowered-name index plus a set of names the index cannot reach.
 * Forget drops a folder's listings in both byte modes and every cached folder resolution.
 */
#include "platform/linux/name_resolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/cp1251.h"

// An unset or empty TIMBRAL_DRIVE_<letter> leaves the drive unmapped; for 'D' the variable read is
// TIMBRAL_DRIVE_D.
static std::optional<std::string> DriveFromEnvironment(char letter) {
  std::string variable = "TIMBRAL_DRIVE_";
  variable += letter;
  const char* value = std::getenv(variable.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// An empty lookup falls back to the environment, so the default constructor takes drives from the
// TIMBRAL_DRIVE_ variables.
NameResolver::NameResolver(DriveLookup drives)
    : drives_(drives ? std::move(drives) : DriveLookup(DriveFromEnvironment)) {}

// Any ASCII letter followed by ':' counts, so a Linux relative name such as "a:b" is also taken as
// a drive path.
static bool IsDrivePath(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

const NameResolver::Folder& NameResolver::List(const std::string& folder, bool windows_bytes) {
  // The mode prefix keeps a folder listed with Windows-1251 conversion apart from the same folder
  // listed with its bytes as given.
  std::string cache_key = (windows_bytes ? "w" : "n") + folder;
  Folder& entry = folders_[cache_key];
  if (entry.listed) return entry;
  // Marked before opening, so a folder that cannot be opened stays cached as empty until Forget.
  entry.listed = true;
  // An empty folder stands for the working directory, reached by the first component of a relative
  // name.
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return entry;
  std::string program_bytes;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    program_bytes = name;
    if (windows_bytes && !cp1251::Cp1251FromUtf8(name, program_bytes)) {
      entry.others.insert(std::move(name));  // found only by its exact name
      continue;
    }
    cp1251::LowerInPlace(program_bytes);
    // Add fails for a second entry with the same lowered name; that entry goes to others and is
    // found only by its exact name.
    if (!entry.by_lowered.Add(program_bytes, name)) entry.others.insert(std::move(name));
  }
  closedir(dir);
  return entry;
}

void NameResolver::Append(Resolution& r, const std::string& component, bool windows_bytes) {
  std::string fs_name = windows_bytes ? cp1251::Utf8FromCp1251(component) : component;
  // After the first missing component nothing more is listed; "." and ".." are added as given
  // without ending the search.
  if (r.found && component != "." && component != "..") {
    const Folder& folder = List(r.path, windows_bytes);
    std::optional<std::string_view> match = folder.by_lowered.Find(cp1251::Lower(component));
    if (match && *match != fs_name && !folder.others.count(fs_name))
      fs_name = *match;  // no entry of exactly this name: the one that matches lowered
    else if (!match && !folder.others.count(fs_name))
      r.found = false;
  }
  if (!r.path.empty() && r.path.back() != '/') r.path += '/';
  r.path += fs_name;
}

std::optional<NameResolver::Resolution> NameResolver::Walk(const std::string& name,
                                                           bool windows_bytes) {
  Resolution r;
  size_t start = 0;
  if (windows_bytes) {
    // IsDrivePath guarantees a letter here, so subtracting 32 from a lower-case one gives its
    // upper case: 'd' becomes 'D'.
    char letter = name[0] >= 'a' ? static_cast<char>(name[0] - 32) : name[0];
    std::optional<std::string> root = drives_(letter);
    if (!root) return std::nullopt;
    r.path = *root;
    start = 2;
  } else if (name[0] == '/') {
    r.path = "/";
  }
  auto separator = [&](char c) { return c == '/' || (windows_bytes && c == '\\'); };
  // Letting i reach name.size() makes the end act as a last separator; doubled or trailing
  // separators give empty pieces, which are skipped. Example "D:\a\b\": pieces "a" and "b".
  for (size_t i = start; i <= name.size(); ++i) {
    if (i == name.size() || separator(name[i])) {
      if (i > start) Append(r, name.substr(start, i - start), windows_bytes);
      start = i + 1;
    }
  }
  return r;
}

std::optional<std::string> NameResolver::Resolve(const std::string& name) {
  if (name.empty()) return std::nullopt;
  bool windows_bytes = IsDrivePath(name);
  size_t last = windows_bytes ? name.find_last_of("\\/") : name.rfind('/');
  if (windows_bytes && (last == std::string::npos || last < 2)) last = 1;  // "X:name"
  std::string folder = last == std::string::npos ? std::string() : name.substr(0, last + 1);

  // The folder part is resolved once for all the names in it.
  std::string key = (windows_bytes ? "w" : "n") + folder;
  auto cached = resolved_folders_.find(key);
  if (cached == resolved_folders_.end()) {
    // A name that exists exactly as given needs no listing of its folder.
    struct stat st;
    // Checked only for a Linux path whose folder is not yet cached; this early return leaves the
    // folder uncached.
    if (!windows_bytes && lstat(name.c_str(), &st) == 0) return name;
    // A name without separator has no folder to walk, so it starts from an empty path that counts
    // as found.
    std::optional<Resolution> walked = folder.empty() ? Resolution{} : Walk(folder, windows_bytes);
    if (!walked) return std::nullopt;
    cached = resolved_folders_.emplace(std::move(key), std::move(*walked)).first;
  }
  Resolution r = cached->second;
  std::string leaf = name.substr(folder.size());
  if (!leaf.empty()) Append(r, leaf, windows_bytes);
  if (r.path.empty()) r.path = ".";
  return r.path;
}

void NameResolver::Forget(const std::string& folder) {
  folders_.erase("w" + folder);
  folders_.erase("n" + folder);
  // Every cached resolution may pass through this folder, so all of them are dropped, not just
  // this folder's.
  resolved_folders_.clear();
}
