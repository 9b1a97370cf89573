// Lookups the elements make outside the scheme: the program's resources of
// type 100 by name (without regard to case) and the owner window of dialogs,
// which this program never has.
#ifndef TIMBRAL_RUNTIME_RESOURCE_H_
#define TIMBRAL_RUNTIME_RESOURCE_H_

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string_view> ResourceData(std::string_view name);
// The resource's bytes up to the first NUL; empty when there is none.
std::string ResourceText(std::string_view name);
void* OwnerWindow();

#endif  // TIMBRAL_RUNTIME_RESOURCE_H_
