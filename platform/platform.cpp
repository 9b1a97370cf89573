/*
 * Holds the process-wide Platform pointer behind Os and SetOs, and splits a save dialog's
 * file-type block into pairs.
 */
#include "platform/platform.h"

#include <cstdlib>

namespace {
Platform* g_platform = nullptr;
}

Platform& Os() {
  // Calling Os before SetOs, or after SetOs(nullptr), ends the process.
  if (g_platform == nullptr) std::abort();
  return *g_platform;
}

void SetOs(Platform* platform) { g_platform = platform; }

std::vector<std::pair<std::string, std::string>> FilterPairs(std::string_view block) {
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t pos = 0;
  auto next = [&](std::string& out) {
    // An empty string at pos (the block's second NUL) ends the list, as does the end of the view.
    if (pos >= block.size() || block[pos] == '\0') return false;
    size_t end = block.find('\0', pos);
    if (end == std::string_view::npos) end = block.size();
    out.assign(block.substr(pos, end - pos));
    pos = end + 1;
    return true;
  };
  std::string description, pattern;
  while (next(description) && next(pattern)) pairs.emplace_back(description, pattern);
  return pairs;
}
