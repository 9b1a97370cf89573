/*
 * Serves the program's platform calls on Linux: a message loop driven by periodic timers, message
 * boxes and the save dialog through the dialog module loaded on first use, and sounds through
 * AlsaSound once files_ has turned their names into Linux paths. Texts from the program are CP1251
 * and are turned into UTF-8 before they are shown. Without a display a message box is printed to
 * standard output and the save dialog counts as cancelled.
 */
#include "platform/linux/linux_platform.h"

#include <dlfcn.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/cp1251.h"
#include "platform/linux/dialogs_module.h"
#include "resources/embedded.h"

LinuxPlatform::LinuxPlatform(int argc, char** argv) {
  // Empty arguments are dropped.
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != '\0') params_.emplace_back(argv[i]);
}

bool LinuxPlatform::GetMessage() {
  // Without timers the loop only waits for SIGINT, SIGTERM or SIGHUP and then reports the end with
  // false. The signals are blocked before sigwait so that it takes them instead of their default
  // action ending the process; the old mask is restored afterwards.
  if (timers_.empty()) {
    sigset_t quit, old;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &quit, &old);
    int signal_number = 0;
    sigwait(&quit, &signal_number);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return false;
  }
  // The earliest timer is served; its period is added to its due time, not to now, so it keeps its
  // rhythm, and a late timer makes the next call return at once.
  auto due = std::min_element(timers_.begin(), timers_.end(),
                              [](const Timer& a, const Timer& b) { return a.next < b.next; });
  std::this_thread::sleep_until(due->next);
  due->next += due->period;
  return true;
}

void LinuxPlatform::SetTimer(unsigned period_ms) {
  // A period of 0 ms becomes 1 ms.
  auto period = std::chrono::milliseconds(std::max(1u, period_ms));
  timers_.push_back(Timer{std::chrono::steady_clock::now() + period, period});
}

void* LinuxPlatform::Dialogs() {
  // Loading is tried once per object; a failure is remembered as a null module.
  if (dialogs_tried_) return dialogs_;
  dialogs_tried_ = true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // With neither an X nor a Wayland display no module is loaded and nothing is printed.
  if ((!display || !*display) && (!wayland || !*wayland)) return nullptr;
  char self[PATH_MAX];
  // readlink does not end the name with a NUL, so only its n bytes are used; on failure the folder
  // is empty and the names below are tried without one.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string here = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
  // Keeps the trailing slash; with no slash rfind's npos plus one is 0 and the folder is empty.
  here = here.substr(0, here.rfind('/') + 1);
  for (const std::string& candidate :
       {here + "timbral-dialogs.so", here + TIMBRAL_MODULE_DIR "/timbral-dialogs.so"}) {
    dialogs_ = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dialogs_) break;
  }
  if (!dialogs_) std::fprintf(stderr, "timbral: the dialog module cannot be loaded\n");
  return dialogs_;
}

// The text as UTF-8 with its CR LF line breaks as LF, as Linux shows text.
static std::string ShownText(std::string_view text) {
  std::string utf8 = cp1251::Utf8FromCp1251(text);
  std::string shown;
  for (size_t i = 0; i < utf8.size(); ++i)
    if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) shown += utf8[i];
  return shown;
}

int LinuxPlatform::MessageBox(std::string_view text, std::string_view caption, unsigned style) {
  std::string shown = ShownText(text);
  if (void* module = Dialogs()) {
    auto show = reinterpret_cast<TimbralMessageBoxFn>(dlsym(module, kMessageBoxSymbol));
    // A module without the function counts as no display.
    int result = show ? show(shown.c_str(), ShownText(caption).c_str(), style) : -1;
    // -1, no display, falls through to printing the text.
    if (result >= 0) return result;
  }
  // No display: the text goes to standard output.
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  // A printed box answers OK.
  return kIdOk;
}

// Without a display the save dialog counts as cancelled, with one line saying so.
static bool NoSaveDialog() {
  std::fprintf(stderr, "timbral: no display for the save dialog; nothing is saved\n");
  return false;
}

bool LinuxPlatform::GetSaveFileName(SaveFileRequest& request) {
  void* module = Dialogs();
  auto run =
      module ? reinterpret_cast<TimbralSaveDialogFn>(dlsym(module, kSaveDialogSymbol)) : nullptr;
  if (!run) return NoSaveDialog();
  std::vector<std::string> filter_texts;
  if (request.filter)
    for (auto& [description, pattern] : FilterPairs(*request.filter)) {
      filter_texts.push_back(cp1251::Utf8FromCp1251(description));
      filter_texts.push_back(pattern);
    }
  std::vector<const char*> filters;
  for (const std::string& t : filter_texts) filters.push_back(t.c_str());
  filters.push_back(nullptr);
  std::string title = request.title ? cp1251::Utf8FromCp1251(*request.title) : std::string();
  std::string folder;
  // A folder that files_ cannot map to a Linux path is passed as null.
  if (request.initial_folder) folder = files_.LinuxPath(*request.initial_folder).value_or("");
  // The buffer has the size the program allows, and the proposed name is cut to leave room for its
  // NUL.
  std::vector<char> name(request.name_buffer_size, '\0');
  std::copy_n(request.file_name.begin(), std::min(request.file_name.size(), name.size() - 1),
              name.begin());
  int index = request.filter_index;
  int result =
      run(request.title ? title.c_str() : nullptr, folder.empty() ? nullptr : folder.c_str(),
          filters.data(), &index, name.data(), name.size());
  if (result < 0) return NoSaveDialog();
  if (result == 0) return false;
  // The chosen name is the Linux path the module wrote, kept as it is.
  request.file_name = name.data();
  request.filter_index = index;
  return true;
}

void LinuxPlatform::PlaySoundFile(const std::string& name, unsigned flags) {
  auto path = files_.LinuxPath(name);
  // A name that maps to no Linux path stops the current sound and plays nothing.
  if (!path) {
    sound_.Stop();
    return;
  }
  sound_.PlayFile(*path, name, flags & kSndAsync, flags & kSndLoop);
}

void LinuxPlatform::PlaySoundImage(std::string_view wave_image, unsigned flags) {
  sound_.PlayImage(wave_image, flags & kSndAsync, flags & kSndLoop);
}

std::optional<std::string_view> LinuxPlatform::Resource(std::string_view name) {
  return FindEmbeddedResource(name);
}
