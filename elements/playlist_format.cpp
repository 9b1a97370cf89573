#include "elements/playlist_format.h"

#include <algorithm>

std::string JoinPlaylist(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> SplitPlaylist(std::string_view bytes) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r')) + 1);
  size_t pos = 0;
  while (pos < bytes.size() && bytes[pos] != '\0') {
    size_t cr = bytes.find('\r', pos);
    size_t end = cr == std::string_view::npos ? bytes.size() : cr;
    lines.emplace_back(LineOf(bytes.substr(pos, end - pos)));
    if (cr == std::string_view::npos) break;
    pos = cr + 1;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return lines;
}
