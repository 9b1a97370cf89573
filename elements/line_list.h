// LineList: the lines of a string list, kept compactly.
//
// All line bytes live in one store and each line is an extent of it, so a
// playlist read from a file keeps the file's own buffer as its store and adds
// only an extent per line. Replacing or adding a line appends to the store.
#ifndef TIMBRAL_ELEMENTS_LINE_LIST_H_
#define TIMBRAL_ELEMENTS_LINE_LIST_H_

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class LineList {
 public:
  struct Extent {
    size_t offset;
    size_t length;
  };

  LineList() = default;
  LineList(std::initializer_list<std::string_view> lines);
  LineList(const std::vector<std::string>& lines);

  size_t size() const { return extents_.size(); }
  bool empty() const { return extents_.empty(); }
  std::string_view operator[](size_t i) const {
    return std::string_view(store_.data() + extents_[i].offset, extents_[i].length);
  }
  std::string_view back() const { return (*this)[size() - 1]; }

  void push_back(std::string_view line);
  void set(size_t i, std::string_view line);
  void clear();
  // Takes store as the bytes of the lines found at extents in it.
  void Adopt(std::string store, std::vector<Extent> extents);

  std::vector<std::string> ToVector() const;
  bool operator==(const std::vector<std::string>& other) const { return ToVector() == other; }
  friend void PrintTo(const LineList& list, std::ostream* out);

 private:
  std::string store_;
  std::vector<Extent> extents_;
};

#endif  // TIMBRAL_ELEMENTS_LINE_LIST_H_
