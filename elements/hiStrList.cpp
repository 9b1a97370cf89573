/*
 * Keeps the lines in a LineList filled by the playlist reader. A lazily made TDataArray built on
 * the four static routines below is a live view over the same lines, and Load and Save move them
 * to and from files.
 */
#include "elements/hiStrList.h"

#include <new>
#include <vector>

#include "elements/file_present.h"
#include "elements/playlist_format.h"
#include "platform/platform.h"

void THIStrList::SetStrings(std::string_view text) {
  // Fires no OnChange.
  lines.Adopt(std::string(text), FindPlaylistLines(text));
}

void THIStrList::Add(TData& value, uint16_t) {
  // Per the tests, LineOf keeps the text only up to its first NUL.
  lines.push_back(LineOf(PullText(value, &Str, "")));
  FireNull(OnChange);
}

void THIStrList::Count(TData& value, uint16_t) {
  MakeInt(value, static_cast<int32_t>(lines.size()));
}

// An index outside the lines refuses and leaves item untouched.
static bool GetLine(void* target, const TData& index, TData& item) {
  auto& lines = static_cast<THIStrList*>(target)->lines;
  int32_t i = DataToIndex(index);
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return false;
  MakeText(item, lines[i]);
  return true;
}

// An index outside the lines is ignored, so Set cannot grow the list; AddLine does that.
static void SetLine(void* target, const TData& index, const TData& value) {
  auto& lines = static_cast<THIStrList*>(target)->lines;
  int32_t i = DataToIndex(index);
  if (i >= 0 && static_cast<size_t>(i) < lines.size()) lines.set(i, LineOf(DataToText(value)));
}

static int32_t CountLines(void* target) {
  return static_cast<int32_t>(static_cast<THIStrList*>(target)->lines.size());
}

static void AddLine(void* target, const TData& value) {
  static_cast<THIStrList*>(target)->lines.push_back(LineOf(DataToText(value)));
}

void THIStrList::ArrayOut(TData& value, uint16_t) {
  // Made once; later reads hand out the same object.
  if (!array) array = MakeArray(SetLine, this, GetLine, this, CountLines, this, AddLine, this);
  MakeArrayRef(value, array.get());
}

void THIStrList::Load(TData& value, uint16_t) {
  std::string name = PullText(value, &FileName_link, FileName);
  // An absent name returns without OnChange.
  if (!IsFilePresent(name)) return;
  // The result is not checked, so an unreadable file still fires OnChange and leaves the lines as
  // they were.
  ReadFile(name);
  FireNull(OnChange);
}

void THIStrList::Save(TData& value, uint16_t) {
  WriteFile(PullText(value, &FileName_link, FileName));
}

bool THIStrList::ReadFile(const std::string& name) {
  FileSystem& files = Os().Files();
  FileHandle file = files.OpenShared(name);
  if (file == kInvalidFile) return false;
  std::optional<uint64_t> size = files.Size(file);
  std::string buffer;
  int64_t read = -1;
  // An unknown size, or one over 1 GiB, leaves read at -1.
  if (size && *size <= kMaxFileSize) {
    try {
      buffer.resize(static_cast<size_t>(*size));
      read = files.Read(file, buffer.data(), *size);
    } catch (const std::bad_alloc&) {
      read = -1;  // more than memory holds: as a file that cannot be read
    }
  }
  // Closed on every path once the file was opened.
  files.Close(file);
  if (read < 0) return false;
  // The buffer shrinks to what the read returned, in case that is less than the size.
  buffer.resize(static_cast<size_t>(read));
  std::vector<LineList::Extent> found = FindPlaylistLines(buffer);
  lines.Adopt(std::move(buffer), std::move(found));
  return true;
}

void THIStrList::WriteFile(const std::string& name) {
  FileSystem& files = Os().Files();
  // If the exclusive open fails, nothing is written and nothing reported.
  FileHandle file = files.OpenExclusive(name);
  if (file == kInvalidFile) return;
  files.WriteWhole(file, JoinPlaylist(lines));
  files.Close(file);
}
