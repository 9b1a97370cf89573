// THISDialog: the platform's modal save-file dialog.
//
// The dialog state is made at the first Execute (title, folder and initial
// name are read then, once) and kept: a later run opens with the name and the
// file type chosen before, or with an empty name after a cancel. The filter
// text is read at every run; it is a list of description and pattern pairs,
// each part closed by "|". OnExecute carries the chosen full name; a cancel
// and every failure fire OnCancel.
#ifndef TIMBRAL_ELEMENTS_HISDIALOG_H_
#define TIMBRAL_ELEMENTS_HISDIALOG_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/dispatch.h"

class THISDialog {
 public:
  // The dialog's default options and the ones every run adds: overwrite
  // prompt, no read-only box, path and file must exist, explorer style, long
  // names, sizing.
  static constexpr uint32_t kFlags = 0x00A81806;
  static constexpr size_t kNameBufferSize = 262;

  struct State {
    std::string title;
    std::string initial_folder;
    std::string file_name;
    std::string filter;
    int32_t filter_index = 0;
    std::string default_extension;
    uint32_t options = kFlags;
    bool save = true;
    void* owner = nullptr;
  };

  std::unique_ptr<State> state;
  std::string InitialFolder;
  std::string Filter;
  std::string Title;
  std::string FileName;
  TEventLink Filter_link;
  TEventLink FileName_link;
  TEventLink OnExecute;
  TEventLink OnCancel;

  void Execute(TData& value, uint16_t index);  // input 0

 private:
  bool Run();
};

// The platform's file-type block for a filter text: every "|" from the
// second character on becomes a NUL, and one NUL is appended; none for an
// empty text.
std::optional<std::string> FilterBlock(std::string_view filter);

#endif  // TIMBRAL_ELEMENTS_HISDIALOG_H_
