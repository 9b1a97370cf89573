// The interface of the dialog module, a shared library that holds the GTK
// dialogs so that GTK is loaded only when a dialog is shown. Texts are UTF-8.
#ifndef TIMBRAL_PLATFORM_LINUX_DIALOGS_MODULE_H_
#define TIMBRAL_PLATFORM_LINUX_DIALOGS_MODULE_H_

#include <cstddef>

extern "C" {

// The message box's result code (1 to 7); -1 when no display can be opened.
using TimbralMessageBoxFn = int (*)(const char* text, const char* caption, unsigned style);

// 1 when a name was chosen (written to name, NUL-ended, with the chosen file
// type's 1-based number in filter_index), 0 when cancelled, -1 when no display
// can be opened. title and folder may be null; filters holds description and
// pattern pairs and ends with a null.
using TimbralSaveDialogFn = int (*)(const char* title, const char* folder,
                                    const char* const* filters, int* filter_index, char* name,
                                    size_t name_size);
}

inline constexpr char kMessageBoxSymbol[] = "timbral_message_box";
inline constexpr char kSaveDialogSymbol[] = "timbral_save_dialog";

#endif  // TIMBRAL_PLATFORM_LINUX_DIALOGS_MODULE_H_
