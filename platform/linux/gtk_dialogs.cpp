// The GTK dialogs of the Linux program, built as the dialog module.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/linux/dialogs_module.h"

namespace {

// The values are the result codes the message box function returns, 1 to 7.
enum Result { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

bool Init() {
  // -1 means not yet tried, so gtk_init_check runs only once per process and a failure is
  // remembered.
  static int state = -1;
  if (state < 0) {
    state = gtk_init_check(nullptr, nullptr) ? 1 : 0;
    // The caller falls back to standard output; say why, once.
    if (!state) {
      const char* name = g_getenv("DISPLAY");
      std::fprintf(stderr, "timbral: cannot open the display %s\n", name ? name : "");
    }
  }
  return state == 1;
}

// Handles the pending events so the destroyed dialog leaves the screen, since the program runs no
// GTK loop of its own.
void Settle() {
  while (gtk_events_pending()) gtk_main_iteration();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int timbral_message_box(const char* text,
                                                                          const char* caption,
                                                                          unsigned style) {
  if (!Init()) return -1;
  GtkMessageType type = GTK_MESSAGE_OTHER;
  // The high nibble picks the icon: 16 error, 32 question, 48 warning, 64 information; any other
  // value gives no icon.
  switch (style & 0xF0) {
    case 16:
      type = GTK_MESSAGE_ERROR;
      break;
    case 32:
      type = GTK_MESSAGE_QUESTION;
      break;
    case 48:
      type = GTK_MESSAGE_WARNING;
      break;
    case 64:
      type = GTK_MESSAGE_INFO;
      break;
  }
  GtkWidget* dialog =
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s", text);
  gtk_window_set_title(GTK_WINDOW(dialog), caption);
  struct Button {
    const char* label;
    int id;
  };
  // One row of buttons per low-nibble value, 0 to 5; the unused places in a row are zero, and
  // their null label ends the row.
  static const Button kSets[6][3] = {
      {{"_OK", kOk}},
      {{"_OK", kOk}, {"_Cancel", kCancel}},
      {{"_Abort", kAbort}, {"_Retry", kRetry}, {"_Ignore", kIgnore}},
      {{"_Yes", kYes}, {"_No", kNo}, {"_Cancel", kCancel}},
      {{"_Yes", kYes}, {"_No", kNo}},
      {{"_Retry", kRetry}, {"_Cancel", kCancel}},
  };
  unsigned set = style & 0x0F;
  // Values 6 to 15 get the single OK button.
  if (set > 5) set = 0;
  int closing = kOk;  // what closing the box without a button means
  for (const Button& b : kSets[set]) {
    if (!b.label) break;
    gtk_dialog_add_button(GTK_DIALOG(dialog), b.label, b.id);
    if (b.id == kCancel) closing = kCancel;
  }
  // Closing a box with a Cancel button answers Cancel; otherwise set 2 answers Abort and sets 4
  // and 5... set 4 (Yes, No) answers No, while set 0 keeps OK.
  if (set != 0 && closing != kCancel) closing = set == 2 ? kAbort : kNo;
  // The row's first button is the default.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), kSets[set][0].id);
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  int response = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  Settle();
  // gtk_dialog_run gives a negative response when the window is closed; any answer outside 1 to 7
  // becomes the closing answer.
  return response >= kOk && response <= kNo ? response : closing;
}

extern "C" __attribute__((visibility("default"))) int timbral_save_dialog(
    const char* title, const char* folder, const char* const* filters, int* filter_index,
    char* name, size_t name_size) {
  if (!Init()) return -1;
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
      title ? title : "Save File", nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
  // GTK asks before an existing file is overwritten.
  gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
  GSList* added = nullptr;
  // Pairs are read until a null; a description without a pattern ends the list too.
  for (int i = 0; filters && filters[i] && filters[i + 1]; i += 2) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, filters[i]);
    std::string patterns = filters[i + 1];
    // Patterns are separated by ';', so "*.txt;*.log" adds two and empty pieces are skipped; the
    // <= lets the last piece be handled before start moves past the end.
    for (size_t start = 0; start <= patterns.size();) {
      size_t end = patterns.find(';', start);
      if (end == std::string::npos) end = patterns.size();
      if (end > start)
        gtk_file_filter_add_pattern(filter, patterns.substr(start, end - start).c_str());
      start = end + 1;
    }
    gtk_file_chooser_add_filter(fc, filter);
    added = g_slist_append(added, filter);
  }
  // The index is 1-based and 0 or less picks the first filter; an index past the last filter finds
  // no filter and sets none.
  int selected = *filter_index > 0 ? *filter_index - 1 : 0;
  if (GtkFileFilter* f = static_cast<GtkFileFilter*>(g_slist_nth_data(added, selected)))
    gtk_file_chooser_set_filter(fc, f);
  if (folder) gtk_file_chooser_set_current_folder(fc, folder);
  // A name with a slash is taken as a full path, which also chooses the folder; otherwise it is
  // only the name proposed in the current folder.
  if (name[0] != '\0') {
    if (std::strchr(name, '/'))
      gtk_file_chooser_set_filename(fc, name);
    else
      gtk_file_chooser_set_current_name(fc, name);
  }
  int result = 0;
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
    char* chosen = gtk_file_chooser_get_filename(fc);
    // A name that would not fit with its NUL counts as cancelled, leaving name and filter_index
    // untouched.
    if (chosen && std::strlen(chosen) < name_size) {
      std::strcpy(name, chosen);
      // The chosen filter's 1-based number, or 0 when the chosen filter is not one of those added.
      int index = g_slist_index(added, gtk_file_chooser_get_filter(fc));
      *filter_index = index >= 0 ? index + 1 : 0;
      result = 1;
    }
    g_free(chosen);
  }
  g_slist_free(added);
  g_object_unref(chooser);
  Settle();
  return result;
}
