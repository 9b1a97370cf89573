/*
 * Passes resource lookups to the platform, refusing an empty name, and cuts a resource's text at
 * its first NUL.
 */
#include "runtime/resource.h"

#include "platform/platform.h"

std::optional<std::string_view> ResourceData(std::string_view name) {
  if (name.empty()) return std::nullopt;
  return Os().Resource(name);
}

std::string ResourceText(std::string_view name) {
  auto bytes = ResourceData(name);
  if (!bytes) return std::string();
  // When there is no NUL, find returns npos and substr keeps every byte.
  return std::string(bytes->substr(0, bytes->find('\0')));
}

void* OwnerWindow() { return nullptr; }
