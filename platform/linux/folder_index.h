// FolderIndex: the entries of one listed folder, found by their lower-cased
// names.
//
// Built once per folder and then only read, for one lookup per name given to
// the program; a drop of many files in one folder makes as many lookups into
// a table as large as the folder. The names are kept in one buffer and the
// table holds only a part of each name's hash and its place in that buffer,
// so a lookup touches two places in memory however large the folder is.
#ifndef TIMBRAL_PLATFORM_LINUX_FOLDER_INDEX_H_
#define TIMBRAL_PLATFORM_LINUX_FOLDER_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FolderIndex {
 public:
  // Adds the entry named actual under its lower-cased name; false, and
  // nothing added, when an entry of that lower-cased name is already in (the
  // first one stays) or a name is longer than 65,535 bytes. The caller finds
  // such an entry by its exact name.
  bool Add(std::string_view lowered, std::string_view actual);

  // The name of the entry added under lowered, if any; valid until the next
  // Add.
  std::optional<std::string_view> Find(std::string_view lowered) const;

  size_t size() const { return count_; }

 private:
  // A slot: 0 when empty, else the high bits of the hash over the place of
  // the record in names_ plus one.
  static constexpr int kPlaceBits = 40;
  static constexpr uint64_t kPlaceMask = (uint64_t{1} << kPlaceBits) - 1;

  size_t SlotOf(std::string_view lowered, size_t hash) const;
  std::string_view LoweredAt(uint64_t place) const;
  void Grow();

  // Records, one after another: the lowered name's size, the lowered name,
  // the actual name's size, the actual name; sizes as 16-bit numbers.
  std::string names_;
  std::vector<uint64_t> slots_;
  size_t count_ = 0;
};

#endif  // TIMBRAL_PLATFORM_LINUX_FOLDER_INDEX_H_
