// The program's resources of type 100, built into the program file.
//
// Names match without regard to case ("Str1" finds STR1); an empty name finds
// nothing. The bytes stay valid for the whole run.
#ifndef TIMBRAL_RESOURCES_EMBEDDED_H_
#define TIMBRAL_RESOURCES_EMBEDDED_H_

#include <optional>
#include <string_view>

struct EmbeddedResource {
  std::string_view name;
  std::string_view bytes;
};

extern const EmbeddedResource kHelpTextResource;

std::optional<std::string_view> FindEmbeddedResource(std::string_view name);

#endif  // TIMBRAL_RESOURCES_EMBEDDED_H_
