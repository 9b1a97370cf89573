/*
 * Stores each entry as a record appended to names_ and indexes it with an open-addressing table of
 * 64-bit slots, probed linearly from the hash. A slot packs the hash bits above kPlaceBits with
 * the record's place plus one, so 0 marks an empty slot and the tag rejects most other names
 * before the stored name is compared. Add grows the table so it stays at most half full, and Grow
 * rebuilds it by walking the records in order.
 */
#include "platform/linux/folder_index.h"

#include <cstring>
#include <functional>

namespace {

constexpr size_t kSizeBytes = sizeof(uint16_t);
constexpr size_t kLongestName = 0xFFFF;

// The size is stored in native byte order and read back the same way by SizedAt; Add keeps every
// text within 0xFFFF bytes, so the cast does not cut it.
void AppendSized(std::string& out, std::string_view text) {
  auto size = static_cast<uint16_t>(text.size());
  char bytes[kSizeBytes];
  std::memcpy(bytes, &size, kSizeBytes);
  out.append(bytes, kSizeBytes);
  out.append(text);
}

std::string_view SizedAt(const std::string& in, size_t place) {
  uint16_t size;
  std::memcpy(&size, in.data() + place, kSizeBytes);
  return std::string_view(in).substr(place + kSizeBytes, size);
}

size_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

std::string_view FolderIndex::LoweredAt(uint64_t place) const { return SizedAt(names_, place); }

size_t FolderIndex::SlotOf(std::string_view lowered, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint64_t tag = static_cast<uint64_t>(hash) >> kPlaceBits;
  // The probe always ends because the table is never more than half full; the mask needs a
  // power-of-two size, which 16 and its doublings are.
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    uint64_t slot = slots_[i];
    if (slot == 0) return i;
    // The slot holds place plus one, so one is taken off before the stored name is read.
    if ((slot >> kPlaceBits) == tag && LoweredAt((slot & kPlaceMask) - 1) == lowered) return i;
  }
}

void FolderIndex::Grow() {
  // The first Add grows the table to 16 slots; the ninth finds (8 + 1) × 2 = 18 > 16 and doubles
  // it to 32.
  slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, 0);
  for (size_t place = 0; place < names_.size();) {
    std::string_view lowered = LoweredAt(place);
    size_t hash = HashOf(lowered);
    slots_[SlotOf(lowered, hash)] =
        (static_cast<uint64_t>(hash) >> kPlaceBits << kPlaceBits) | (place + 1);
    // Skips the lowered name to reach the actual name's size, then skips that name to reach the
    // next record.
    size_t actual_place = place + kSizeBytes + lowered.size();
    place = actual_place + kSizeBytes + SizedAt(names_, actual_place).size();
  }
}

bool FolderIndex::Add(std::string_view lowered, std::string_view actual) {
  if (lowered.size() > kLongestName || actual.size() > kLongestName ||
      names_.size() + 2 * kSizeBytes + lowered.size() + actual.size() >= kPlaceMask)
    return false;
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  size_t hash = HashOf(lowered);
  size_t i = SlotOf(lowered, hash);
  // SlotOf stops on an occupied slot only when it holds the same lowered name, so that entry stays
  // and this one is not added.
  if (slots_[i] != 0) return false;
  uint64_t place = names_.size();
  AppendSized(names_, lowered);
  AppendSized(names_, actual);
  slots_[i] = (static_cast<uint64_t>(hash) >> kPlaceBits << kPlaceBits) | (place + 1);
  ++count_;
  return true;
}

std::optional<std::string_view> FolderIndex::Find(std::string_view lowered) const {
  // Before the first Add the table is empty and would have no slot to probe.
  if (slots_.empty()) return std::nullopt;
  uint64_t slot = slots_[SlotOf(lowered, HashOf(lowered))];
  if (slot == 0) return std::nullopt;
  size_t place = (slot & kPlaceMask) - 1;
  return SizedAt(names_, place + kSizeBytes + LoweredAt(place).size());
}
