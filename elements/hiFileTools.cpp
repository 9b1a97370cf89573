/*
 * Exists reports whether a file is present, and Delete erases a file or sends it to the Recycle
 * Bin.
 */
#include "elements/hiFileTools.h"

#include "elements/file_present.h"
#include "platform/platform.h"

// For "a;b" the list is "a", NUL, "b", then two NULs.
std::string RecycleNameList(std::string_view text) {
  std::string list(text);
  for (char& c : list)
    if (c == ';') c = '\0';
  list += '\0';
  list += '\0';
  return list;
}

void THIFileTools::Delete(TData& value, uint16_t) {
  std::string name = PullText(value, &FileName, "");
  FileSystem& files = Os().Files();
  if (Erase != 0)
    files.Delete(name);
  else
    files.Recycle(RecycleNameList(name), "Delete " + name + " to Recycle bin");
  // Presence is tested afterwards, whichever way the name was removed.
  if (!IsFilePresent(name)) FireNull(OnResult);
}

void THIFileTools::Exists(TData& value, uint16_t) {
  std::string name = PullText(value, &FileName, "");
  FireInt(OnResult, IsFilePresent(name) ? 1 : 0);
}
