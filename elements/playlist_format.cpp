/*
 * Writes a LineList as CR LF terminated text and reads such text back, either as line extents or
 * as strings copied from those extents.
 */
#include "elements/playlist_format.h"

#include <algorithm>

std::string JoinPlaylist(const LineList& lines) {
  size_t size = 0;
  for (size_t i = 0; i < lines.size(); ++i) size += lines[i].size() + 2;
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    text += "\r\n";
  }
  return text;
}

std::vector<LineList::Extent> FindPlaylistLines(std::string_view bytes) {
  std::vector<LineList::Extent> lines;
  // One slot per CR plus one for a last line with no separator, so "a\rb" reserves 2.
  lines.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r')) + 1);
  size_t pos = 0;
  while (pos < bytes.size() && bytes[pos] != '\0') {
    size_t cr = bytes.find('\r', pos);
    size_t end = cr == std::string_view::npos ? bytes.size() : cr;
    // LineOf shortens the length at a NUL, so the line's text ends there while the search still
    // runs on to the next CR.
    lines.push_back(LineList::Extent{pos, LineOf(bytes.substr(pos, end - pos)).size()});
    if (cr == std::string_view::npos) break;
    pos = cr + 1;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return lines;
}

std::vector<std::string> SplitPlaylist(std::string_view bytes) {
  std::vector<std::string> lines;
  for (const LineList::Extent& e : FindPlaylistLines(bytes))
    lines.emplace_back(bytes.substr(e.offset, e.length));
  return lines;
}
