// THIStrList: an ordered list of text lines, saved and loaded as a playlist.
//
// Add appends a line and fires OnChange; Load replaces the lines by those of
// a present playlist file and fires OnChange even when the file could not be
// read; Save writes the lines and reports nothing. The Array output is a view
// over the live lines, the same object for the element's whole life; its
// operations never fire OnChange. A failed save leaves the old file complete.
#ifndef TIMBRAL_ELEMENTS_HISTRLIST_H_
#define TIMBRAL_ELEMENTS_HISTRLIST_H_

#include <memory>
#include <string>
#include <vector>

#include "elements/line_list.h"
#include "runtime/data_array.h"
#include "runtime/dispatch.h"

class THIStrList {
 public:
  // A playlist larger than this is more than the player will hold in memory
  // and counts as a file that cannot be read.
  static constexpr uint64_t kMaxFileSize = uint64_t{1} << 30;

  LineList lines;
  std::unique_ptr<TDataArray> array;
  std::string FileName;
  TEventLink FileName_link;
  TEventLink Str;
  TEventLink OnChange;

  // Replaces the lines by those of text, split as a playlist file is read.
  void SetStrings(std::string_view text);

  void Add(TData& value, uint16_t index);       // input 0
  void Count(TData& value, uint16_t index);     // data output 1
  void ArrayOut(TData& value, uint16_t index);  // data output 2
  void Load(TData& value, uint16_t index);      // input 4
  void Save(TData& value, uint16_t index);      // input 5

 private:
  bool ReadFile(const std::string& name);
  void WriteFile(const std::string& name);
};

#endif  // TIMBRAL_ELEMENTS_HISTRLIST_H_
