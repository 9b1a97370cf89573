/*
 * Gives the program's file services on the Win32 ANSI calls, handing out integer handles that map
 * to an open HANDLE and the path it was opened with. Keep records each successful open; Size, Read
 * and WriteWhole fail for an unknown handle or one whose HANDLE WriteWhole has already closed, and
 * Close releases whatever is still open and drops the entry.
 */
#include "platform/windows/win_file_system.h"

// windows.h comes before the other Win32 headers, which need its types.
#include <windows.h>

#include <shellapi.h>

#include <vector>

uint32_t WinFileSystem::GetAttributes(const std::string& path) {
  return GetFileAttributesA(path.c_str());
}

FileHandle WinFileSystem::Keep(void* handle, const std::string& path) {
  // A failed open records nothing and gives kInvalidFile; numbers start at 1 and the counter only
  // grows.
  if (handle == INVALID_HANDLE_VALUE) return kInvalidFile;
  open_[next_handle_] = Open{handle, path};
  return next_handle_++;
}

FileHandle WinFileSystem::OpenShared(const std::string& path) {
  return Keep(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              path);
}

FileHandle WinFileSystem::OpenExclusive(const std::string& path) {
  return Keep(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr),
              path);
}

std::optional<uint64_t> WinFileSystem::Size(FileHandle file) {
  auto it = open_.find(file);
  if (it == open_.end() || !it->second.handle) return std::nullopt;
  DWORD high = 0;
  DWORD low = GetFileSize(it->second.handle, &high);
  // INVALID_FILE_SIZE can also be the low word of a real size, so only GetLastError marks a
  // failure.
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return std::nullopt;
  return (uint64_t{high} << 32) | low;
}

int64_t WinFileSystem::Read(FileHandle file, char* buffer, uint64_t size) {
  auto it = open_.find(file);
  if (it == open_.end() || !it->second.handle) return -1;
  uint64_t done = 0;
  while (done < size) {
    // ReadFile takes a DWORD count, so requests go in pieces of at most 1 GiB: a 3 GiB read takes
    // three calls.
    DWORD chunk = static_cast<DWORD>(std::min<uint64_t>(size - done, 1u << 30));
    DWORD got = 0;
    // An error after some bytes keeps the partial count; only an error before any data gives -1,
    // and a zero-byte read means end of file.
    if (!ReadFile(it->second.handle, buffer + done, chunk, &got, nullptr)) return done ? done : -1;
    if (got == 0) break;
    done += got;
  }
  return static_cast<int64_t>(done);
}

static bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool WinFileSystem::WriteWhole(FileHandle file, std::string_view bytes) {
  auto it = open_.find(file);
  if (it == open_.end() || !it->second.handle) return false;
  const std::string& target = it->second.path;
  // The folder keeps its trailing separator: C:\dir\a.txt gives C:\dir\, while a bare a.txt gives
  // an empty folder, replaced by '.' for the current one.
  std::string folder = target.substr(0, target.find_last_of(":\\/") + 1);
  if (folder.empty()) folder.push_back('.');
  char temp[MAX_PATH];
  if (!GetTempFileNameA(folder.c_str(), "tmb", 0, temp)) return false;
  HANDLE out =
      CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = out != INVALID_HANDLE_VALUE && WriteAll(out, bytes) && FlushFileBuffers(out);
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (ok) {
    // The target must be closed to be replaced.
    CloseHandle(it->second.handle);
    it->second.handle = nullptr;
    ok = ReplaceFileA(target.c_str(), temp, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                      nullptr) ||
         MoveFileExA(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }
  // Any failure removes the temporary file; once the target's HANDLE is closed it stays null even
  // when the swap fails, so later calls on this handle other than Close fail.
  if (!ok) DeleteFileA(temp);
  return ok;
}

void WinFileSystem::Close(FileHandle file) {
  auto it = open_.find(file);
  if (it == open_.end()) return;
  if (it->second.handle) CloseHandle(it->second.handle);
  open_.erase(it);
}

bool WinFileSystem::Delete(const std::string& path) { return DeleteFileA(path.c_str()); }

bool WinFileSystem::Recycle(std::string_view names, const std::string& progress_title) {
  std::string from(names);
  from += '\0';  // the list's double terminator, whatever the caller ended it with
  SHFILEOPSTRUCTA op{};
  op.hwnd = nullptr;
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  op.pTo = nullptr;
  op.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION;
  op.hNameMappings = nullptr;
  op.lpszProgressTitle = progress_title.c_str();
  return SHFileOperationA(&op) == 0 && !op.fAnyOperationsAborted;
}
