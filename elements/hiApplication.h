// THIApplication: the command-line parameters as a read-only array.
//
// Item 0 is the first parameter after the program's name. The array is made
// at the first read of Params and is the same object on every later read.
// Title would caption an application window; this program has none.
#ifndef TIMBRAL_ELEMENTS_HIAPPLICATION_H_
#define TIMBRAL_ELEMENTS_HIAPPLICATION_H_

#include <memory>
#include <string_view>

#include "runtime/data_array.h"
#include "runtime/dispatch.h"

class THIApplication {
 public:
  void SetTitle(std::string_view title);
  void Params(TData& value, uint16_t index);  // data output

 private:
  std::unique_ptr<TDataArray> params_;
};

#endif  // TIMBRAL_ELEMENTS_HIAPPLICATION_H_
