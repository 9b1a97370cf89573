/*
 * Finds a built-in resource by name, comparing ASCII letters without regard to case; the help text
 * is the only listed resource.
 */
#include "resources/embedded.h"

static bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only a to z are folded; bytes above 127 must match exactly.
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::optional<std::string_view> FindEmbeddedResource(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (const EmbeddedResource* r : {&kHelpTextResource})
    if (SameName(r->name, name)) return r->bytes;
  return std::nullopt;
}
