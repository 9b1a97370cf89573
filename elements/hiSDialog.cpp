/*
 * Execute keeps one dialog state across runs and fires the chosen name or a cancel. Run turns the
 * state into a platform save request, then copies back the name and the filter index.
 */
#include "elements/hiSDialog.h"

#include "platform/platform.h"
#include "runtime/resource.h"

// The loop starts at 1, so a leading "|" stays. "Text|*.txt|" becomes "Text", NUL, "*.txt", NUL,
// NUL.
std::optional<std::string> FilterBlock(std::string_view filter) {
  if (filter.empty()) return std::nullopt;
  std::string block(filter);
  for (size_t i = 1; i < block.size(); ++i)
    if (block[i] == '|') block[i] = '\0';
  block += '\0';  // with the string's own terminator, the double NUL that ends the list
  return block;
}

void THISDialog::Execute(TData& value, uint16_t) {
  // Title, folder and the first name are read only at the first Execute.
  if (!state) {
    state = std::make_unique<State>();
    state->title = Title;
    state->initial_folder = InitialFolder;
    state->file_name = PullText(value, &FileName_link, FileName);
  }
  // The filter, save mode and owner window are refreshed on every run.
  state->filter = PullText(value, &Filter_link, Filter);
  state->save = true;
  state->owner = OwnerWindow();
  if (Run())
    FireText(OnExecute, state->file_name);
  else
    FireNull(OnCancel);
}

bool THISDialog::Run() {
  SaveFileRequest request;
  request.filter = FilterBlock(state->filter);
  request.filter_index = state->filter_index;
  request.name_buffer_size = kNameBufferSize;
  // The name is cut to 261 characters to leave room for the buffer's terminator, then cut at its
  // first NUL.
  request.file_name = state->file_name.substr(0, kNameBufferSize - 1);
  request.file_name = request.file_name.substr(0, request.file_name.find('\0'));
  if (!state->initial_folder.empty()) request.initial_folder = state->initial_folder;
  if (!state->title.empty()) request.title = state->title;
  request.default_extension = state->default_extension;
  request.flags = state->options;
  // A failed dialog, or a returned name too long for the buffer, empties the kept name, so the
  // next run starts blank.
  if (!Os().GetSaveFileName(request) || request.file_name.size() >= kNameBufferSize) {
    state->file_name.clear();
    return false;
  }
  // Kept so the next run opens on the same file type.
  state->filter_index = request.filter_index;
  state->file_name = request.file_name.substr(0, request.file_name.find('\0'));
  return true;
}
