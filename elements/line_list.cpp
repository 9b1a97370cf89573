/*
 * Builds and edits a LineList whose lines are extents into one shared byte store. Every added or
 * replaced line is appended to the store, and reads go through the extents. ToVector copies the
 * lines out, and PrintTo writes them as a quoted, comma-separated list.
 */
#include "elements/line_list.h"

LineList::LineList(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) push_back(line);
}

LineList::LineList(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) push_back(line);
}

void LineList::push_back(std::string_view line) {
  extents_.push_back(Extent{store_.size(), line.size()});
  store_.append(line);
}

void LineList::set(size_t i, std::string_view line) {
  // The old bytes stay in the store, unused, and i must be below size().
  extents_[i] = Extent{store_.size(), line.size()};
  store_.append(line);
}

void LineList::clear() {
  store_.clear();
  extents_.clear();
}

void LineList::Adopt(std::string store, std::vector<Extent> extents) {
  store_ = std::move(store);
  extents_ = std::move(extents);
}

std::vector<std::string> LineList::ToVector() const {
  std::vector<std::string> lines;
  lines.reserve(size());
  for (size_t i = 0; i < size(); ++i) lines.emplace_back((*this)[i]);
  return lines;
}

void PrintTo(const LineList& list, std::ostream* out) {
  *out << "{";
  for (size_t i = 0; i < list.size(); ++i) *out << (i ? ", \"" : " \"") << list[i] << "\"";
  *out << " }";
}
