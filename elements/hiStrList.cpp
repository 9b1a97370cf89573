#include "elements/hiStrList.h"

#include <new>

#include "elements/file_present.h"
#include "elements/playlist_format.h"
#include "platform/platform.h"

void THIStrList::SetStrings(std::string_view text) { lines = SplitPlaylist(text); }

void THIStrList::Add(TData& value, uint16_t) {
  lines.emplace_back(LineOf(PullText(value, &Str, "")));
  FireNull(OnChange);
}

void THIStrList::Count(TData& value, uint16_t) {
  MakeInt(value, static_cast<int32_t>(lines.size()));
}

static bool GetLine(void* target, const TData& index, TData& item) {
  auto& lines = static_cast<THIStrList*>(target)->lines;
  int32_t i = DataToIndex(index);
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return false;
  MakeText(item, lines[i]);
  return true;
}

static void SetLine(void* target, const TData& index, const TData& value) {
  auto& lines = static_cast<THIStrList*>(target)->lines;
  int32_t i = DataToIndex(index);
  if (i >= 0 && static_cast<size_t>(i) < lines.size()) lines[i] = LineOf(DataToText(value));
}

static int32_t CountLines(void* target) {
  return static_cast<int32_t>(static_cast<THIStrList*>(target)->lines.size());
}

static void AddLine(void* target, const TData& value) {
  static_cast<THIStrList*>(target)->lines.emplace_back(LineOf(DataToText(value)));
}

void THIStrList::ArrayOut(TData& value, uint16_t) {
  if (!array) array = MakeArray(SetLine, this, GetLine, this, CountLines, this, AddLine, this);
  MakeArrayRef(value, array.get());
}

void THIStrList::Load(TData& value, uint16_t) {
  std::string name = PullText(value, &FileName_link, FileName);
  if (!IsFilePresent(name)) return;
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
  std::unique_ptr<char[]> buffer;
  if (size && *size <= kMaxFileSize) buffer.reset(new (std::nothrow) char[*size]);
  int64_t read = buffer ? files.Read(file, buffer.get(), *size) : -1;
  files.Close(file);
  if (read < 0) return false;
  lines = SplitPlaylist(std::string_view(buffer.get(), static_cast<size_t>(read)));
  return true;
}

void THIStrList::WriteFile(const std::string& name) {
  FileSystem& files = Os().Files();
  FileHandle file = files.OpenExclusive(name);
  if (file == kInvalidFile) return;
  files.WriteWhole(file, JoinPlaylist(lines));
  files.Close(file);
}
