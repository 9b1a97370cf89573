/*
 * Implements Platform on Win32: the command line is split once at construction, messages are
 * fetched into a fixed byte buffer read as MSG, and Windows-1251 texts are converted to wide
 * characters for message boxes and the save dialog. File names go through the ANSI code page both
 * ways, and a chosen name the code page cannot hold is refused.
 */
#include "platform/windows/windows_platform.h"

// windows.h comes before the other Win32 headers, which need its types.
#include <windows.h>

#include <commdlg.h>
#include <mmsystem.h>

#include <cstring>

// The Win32 headers name their ANSI and wide calls by macros that would rename
// this platform's own methods.
#undef GetMessage
#undef DispatchMessage
#undef MessageBox
#undef GetSaveFileName

#include "runtime/command_line.h"

// The header's message buffer is 64 raw bytes read as a MSG; the build stops if a MSG outgrows it.
static_assert(sizeof(MSG) <= 64, "the message buffer holds a MSG");

namespace {

// The first call measures the wide length and the second fills it; an empty text returns early,
// since a zero length makes the call fail.
std::wstring Wide(std::string_view text, UINT code_page) {
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

constexpr UINT kProgramTexts = 1251;

// With no window, ticks arrive through GetMessage and dispatch calls this empty callback, so a
// tick only wakes the loop.
void CALLBACK DoNothing(HWND, UINT, UINT_PTR, DWORD) {}

}  // namespace

WindowsPlatform::WindowsPlatform() : params_(SplitCommandLine(GetCommandLineA())) {}

bool WindowsPlatform::GetMessage() {
  // GetMessageA gives 0 for the quit message and -1 on error; both end the loop.
  return GetMessageA(reinterpret_cast<MSG*>(message_.bytes), nullptr, 0, 0) > 0;
}

void WindowsPlatform::DispatchMessage() {
  TranslateMessage(reinterpret_cast<MSG*>(message_.bytes));
  DispatchMessageA(reinterpret_cast<MSG*>(message_.bytes));
}

void WindowsPlatform::SetTimer(unsigned period_ms) { ::SetTimer(nullptr, 0, period_ms, DoNothing); }

int WindowsPlatform::MessageBox(std::string_view text, std::string_view caption, unsigned style) {
  int result = MessageBoxW(nullptr, Wide(text, kProgramTexts).c_str(),
                           Wide(caption, kProgramTexts).c_str(), style);
  // A box with only an OK button answers OK however it is closed; some
  // implementations of the call report Escape as Cancel.
  if ((style & MB_TYPEMASK) == MB_OK && result == IDCANCEL) result = IDOK;
  return result;
}

bool WindowsPlatform::GetSaveFileName(SaveFileRequest& request) {
  std::wstring filter;
  if (request.filter) {
    filter = Wide(*request.filter, kProgramTexts);
    // One NUL more after the converted block, besides the wstring's own terminator, makes sure the
    // list ends with two NULs.
    filter += L'\0';
  }
  std::wstring title = request.title ? Wide(*request.title, kProgramTexts) : std::wstring();
  std::wstring folder =
      request.initial_folder ? Wide(*request.initial_folder, CP_ACP) : std::wstring();
  std::wstring extension = Wide(request.default_extension, CP_ACP);
  std::vector<wchar_t> name(request.name_buffer_size, L'\0');
  std::wstring initial = Wide(request.file_name, CP_ACP);
  // The initial name is cut to leave at least one NUL at the end: with the default 262 slots, at
  // most 261 characters are copied.
  std::wmemcpy(name.data(), initial.c_str(), std::min(initial.size(), name.size() - 1));

  OPENFILENAMEW ofn{};
  ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  ofn.hwndOwner = nullptr;
  ofn.hInstance = GetModuleHandleW(nullptr);
  ofn.lpstrFilter = request.filter ? filter.c_str() : nullptr;
  ofn.nFilterIndex = static_cast<DWORD>(request.filter_index);
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = static_cast<DWORD>(name.size());
  ofn.lpstrInitialDir = request.initial_folder ? folder.c_str() : nullptr;
  ofn.lpstrTitle = request.title ? title.c_str() : nullptr;
  ofn.lpstrDefExt = extension.c_str();
  ofn.Flags = request.flags;
  if (!GetSaveFileNameW(&ofn)) return false;

  // Back to the ANSI code page; a name it cannot hold is no name at all.
  BOOL lossy = FALSE;
  // With -1 as length the count includes the terminating NUL; WC_NO_BEST_FIT_CHARS makes
  // unmappable characters set lossy instead of turning into look-alikes.
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.data(), -1, nullptr, 0, nullptr,
                              &lossy);
  // n counts the NUL, so with a buffer size of 262 a name of up to 261 bytes is accepted.
  if (n <= 0 || lossy || static_cast<size_t>(n) > request.name_buffer_size) return false;
  std::string chosen(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.data(), -1, chosen.data(), n, nullptr,
                      nullptr);
  // Drops the NUL that n included.
  chosen.resize(static_cast<size_t>(n - 1));
  request.file_name = chosen;
  request.filter_index = static_cast<int32_t>(ofn.nFilterIndex);
  return true;
}

void WindowsPlatform::PlaySoundFile(const std::string& name, unsigned flags) {
  sndPlaySoundA(name.c_str(), flags);
}

void WindowsPlatform::PlaySoundImage(std::string_view wave_image, unsigned flags) {
  PlaySoundA(wave_image.data(), nullptr, flags);
}

// A null sound stops whatever is playing.
void WindowsPlatform::StopSound() { PlaySoundA(nullptr, nullptr, SND_ASYNC); }

std::optional<std::string_view> WindowsPlatform::Resource(std::string_view name) {
  std::string zname(name);
  // The name is matched without regard to case; 100 is the resource type.
  HRSRC found = FindResourceA(nullptr, zname.c_str(), MAKEINTRESOURCEA(100));
  if (!found) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return std::nullopt;
  return std::string_view(static_cast<const char*>(data), SizeofResource(nullptr, found));
}
