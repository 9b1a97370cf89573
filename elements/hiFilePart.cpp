/*
 * SplitFileName cuts a name into four parts, and Split fires them as text.
 */
#include "elements/hiFilePart.h"

FileNameParts SplitFileName(std::string_view text) {
  FileNameParts parts;
  // For "C:\Dir.v2\song" the last separator is the second "\". That gives path "C:\Dir.v2\", name
  // "song", extension ".v2\song" and bare_name "song".
  size_t separator = text.find_last_of(":\\");
  size_t name_start = separator == std::string_view::npos ? 0 : separator + 1;
  parts.path = text.substr(0, name_start);
  parts.name = text.substr(name_start);
  size_t dot = text.rfind('.');
  if (dot != std::string_view::npos) parts.extension = text.substr(dot);
  size_t name_dot = parts.name.rfind('.');
  // With no dot in the name, rfind gives npos, so bare_name is the whole name.
  parts.bare_name = parts.name.substr(0, name_dot);
  return parts;
}

void THIFilePart::Split(TData& value, uint16_t) {
  std::string name = PullText(value, &FileName, "");
  // An empty name fires none of the three events.
  if (name.empty()) return;
  FileNameParts parts = SplitFileName(name);
  FireText(OnPath, parts.path);
  FireText(OnName, NameForm == 0 ? parts.bare_name : parts.name);
  std::string_view extension = parts.extension;
  // An empty extension has no dot to strip.
  if (ExtForm == 1 && !extension.empty()) extension.remove_prefix(1);
  FireText(OnExt, extension);
}
