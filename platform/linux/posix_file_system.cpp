/*
 * Implements the file services with POSIX calls: each name goes through the resolver to a Linux
 * path, and both open calls store the fd with that path in a map under a handle counted up from 1.
 * Size, Read, WriteWhole and Close act only on handles found in that map. Calls that create or
 * remove an entry make the resolver forget that folder's listing, so later names see the change.
 */
#include "platform/linux/posix_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/linux/trash.h"

// "/a" gives "/", "a/b" gives "a", and a name without slash gives an empty folder.
static std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

static std::string BaseOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Any write bit counts, owner's, group's or others', whoever runs the process.
static bool Writable(const struct stat& st) { return (st.st_mode & 0222) != 0; }

uint32_t PosixFileSystem::GetAttributes(const std::string& name) {
  auto path = resolver_.Resolve(name);
  struct stat st;
  if (!path || stat(path->c_str(), &st) != 0) return kInvalidFileAttributes;
  // A folder reports only the directory flag, whatever its permissions or name.
  if (S_ISDIR(st.st_mode)) return kFileAttributeDirectory;
  uint32_t attributes = 0;
  if (!Writable(st)) attributes |= kFileAttributeReadOnly;
  // rfind from position 0 tests whether the base name starts with '.'.
  if (BaseOf(*path).rfind('.', 0) == 0) attributes |= kFileAttributeHidden;
  // A file with no flag gets the Normal value, as a writable "file" does.
  return attributes ? attributes : kFileAttributeNormal;
}

// Opens an existing regular file without blocking on special files.
static int OpenRegular(const std::string& path, int flags) {
  struct stat st;
  // Checking before open keeps a FIFO with no writer from blocking the open.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  // O_NONBLOCK covers an entry replaced by a special file between stat and open.
  int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  // fstat checks the object actually opened, not the name looked at before.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

FileHandle PosixFileSystem::OpenShared(const std::string& name) {
  auto path = resolver_.Resolve(name);
  if (!path) return kInvalidFile;
  int fd = OpenRegular(*path, O_RDONLY);
  if (fd < 0) return kInvalidFile;
  // A conflicting lock fails at once; flock locks belong to each open, so two opens in one process
  // also conflict.
  if (flock(fd, LOCK_SH | LOCK_NB) != 0) {
    close(fd);
    return kInvalidFile;
  }
  open_[next_handle_] = Open{fd, *path};
  // Handles only count up, so a closed handle is never given out again by this object.
  return next_handle_++;
}

FileHandle PosixFileSystem::OpenExclusive(const std::string& name) {
  auto path = resolver_.Resolve(name);
  if (!path) return kInvalidFile;
  struct stat st;
  int fd;
  // Anything lstat finds, a dangling symbolic link included, or an error other than ENOENT takes
  // the existing-file way, where OpenRegular refuses all but regular files.
  if (lstat(path->c_str(), &st) == 0 || errno != ENOENT) {
    // A read-only regular file is refused before it is opened at all.
    if (stat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode) && !Writable(st)) return kInvalidFile;
    fd = OpenRegular(*path, O_RDWR);
  } else {
    // O_EXCL fails if the name appeared since lstat, rather than opening whatever appeared; 0666
    // is further reduced by the umask.
    fd = open(path->c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // The folder may now hold a new entry, so its listing is dropped whether or not the create
    // worked.
    ForgetFolderOf(*path);
  }
  if (fd < 0) return kInvalidFile;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return kInvalidFile;
  }
  open_[next_handle_] = Open{fd, *path};
  return next_handle_++;
}

std::optional<uint64_t> PosixFileSystem::Size(FileHandle file) {
  auto it = open_.find(file);
  struct stat st;
  if (it == open_.end() || fstat(it->second.fd, &st) != 0) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

int64_t PosixFileSystem::Read(FileHandle file, char* buffer, uint64_t size) {
  auto it = open_.find(file);
  if (it == open_.end()) return -1;
  uint64_t done = 0;
  while (done < size) {
    // Each call reads from offset done, so Read always starts at the file's beginning; asking 10
    // bytes of a 4-byte file reads 4, then 0, and returns 4.
    ssize_t n = pread(it->second.fd, buffer + done, size - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // An error after some bytes returns those bytes; -1 only when nothing was read.
    if (n < 0) return done ? static_cast<int64_t>(done) : -1;
    if (n == 0) break;
    done += static_cast<uint64_t>(n);
  }
  return static_cast<int64_t>(done);
}

static bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure so the loop cannot spin.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool PosixFileSystem::WriteWhole(FileHandle file, std::string_view bytes) {
  auto it = open_.find(file);
  if (it == open_.end()) return false;
  // Replace the file the name leads to, also through a symbolic link.
  char real[PATH_MAX];
  // When realpath fails, the path kept at open is used as it is.
  std::string target =
      realpath(it->second.path.c_str(), real) ? std::string(real) : it->second.path;
  std::string folder = FolderOf(target);
  std::string temp =
      (folder.empty() ? std::string() : folder + "/") + "." + BaseOf(target) + ".timbral-XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  struct stat st;
  // The mode comes from the old file through the fd held open, not by looking the name up again.
  bool ok = WriteAll(fd, bytes) && fsync(fd) == 0 && fstat(it->second.fd, &st) == 0 &&
            fchmod(fd, st.st_mode & 07777) == 0;
  if (ok && fchown(fd, st.st_uid, st.st_gid) != 0) {
    // Another owner cannot be kept by an ordinary user; the permissions are.
  }
  // Close always runs and is checked, since a write error can show only there.
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
  // On any failure the temporary is removed and the target keeps its old content.
  if (!ok) unlink(temp.c_str());
  return ok;
}

void PosixFileSystem::Close(FileHandle file) {
  auto it = open_.find(file);
  // An unknown or already closed handle is ignored.
  if (it == open_.end()) return;
  close(it->second.fd);
  open_.erase(it);
}

bool PosixFileSystem::Delete(const std::string& name) {
  auto path = resolver_.Resolve(name);
  struct stat st;
  // lstat sees a symbolic link as a link even when it leads to a folder, and unlink then removes
  // the link, not its target.
  if (!path || lstat(path->c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // stat follows the link: a read-only target keeps the link in place, while a dangling link fails
  // stat and is removed.
  if (stat(path->c_str(), &st) == 0 && !Writable(st)) return false;  // read-only
  if (unlink(path->c_str()) != 0) return false;
  ForgetFolderOf(*path);
  return true;
}

bool PosixFileSystem::Recycle(std::string_view names, const std::string&) {
  bool all = true;
  // Names are separated by NUL and end at an empty name or the end of the view: "a\0b\0\0" gives
  // "a" and "b".
  for (size_t pos = 0; pos < names.size() && names[pos] != '\0';) {
    size_t end = names.find('\0', pos);
    if (end == std::string_view::npos) end = names.size();
    auto path = resolver_.Resolve(std::string(names.substr(pos, end - pos)));
    if (path && MoveToTrash(*path))
      ForgetFolderOf(*path);
    else
      all = false;
    pos = end + 1;
  }
  return all;
}

void PosixFileSystem::ForgetFolderOf(const std::string& path) { resolver_.Forget(FolderOf(path)); }
