/*
 * Gives the command-line parameters as a read-only array, made once and built on the two static
 * routines below; SetTitle takes its text and drops it.
 */
#include "elements/hiApplication.h"

#include "runtime/command_line.h"

void THIApplication::SetTitle(std::string_view) {
  // No application window exists to caption, and the text is not kept.
}

static bool GetParam(void*, const TData& index, TData& item) {
  int32_t i = DataToIndex(index);
  if (i < 0 || i >= CommandLineParamCount()) {
    MakeNull(item);
    return false;
  }
  // Array item i reads parameter i + 1.
  MakeText(item, CommandLineParam(i + 1));
  return item.IsString();
}

static int32_t CountParams(void*) { return CommandLineParamCount(); }

void THIApplication::Params(TData& value, uint16_t) {
  if (!params_)
    params_ = MakeArray(nullptr, this, GetParam, this, CountParams, this, nullptr, this);
  MakeArrayRef(value, params_.get());
}
