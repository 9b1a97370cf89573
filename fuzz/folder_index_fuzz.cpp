// Fuzzes the folder index against a plain hash map: the input is a list of
// names, one a line; each is added with a made-up actual name, and every name
// added and every prefix of one must then be found exactly as the map finds it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/linux/folder_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> names;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  FolderIndex index;
  std::unordered_map<std::string, std::string> expected;
  for (size_t i = 0; i < names.size(); ++i) {
    std::string actual = std::to_string(i) + ":" + std::string(names[i]);
    bool added = expected.try_emplace(std::string(names[i]), actual).second;
    if (index.Add(names[i], actual) != added) std::abort();
  }
  if (index.size() != expected.size()) std::abort();
  for (std::string_view name : names)
    for (size_t length = 0; length <= name.size(); ++length) {
      std::string probe(name.substr(0, length));
      auto it = expected.find(probe);
      auto found = index.Find(probe);
      if (found.has_value() != (it != expected.end())) std::abort();
      if (found && *found != it->second) std::abort();
    }
  return 0;
}
