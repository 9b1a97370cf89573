// Platform: everything the program takes from the operating system.
//
// The scheme reaches the system only through the process-wide Platform that
// the program entry installs with SetOs: the command line, the message loop
// and its wake-up timer, message boxes, the save dialog, sound, files and the
// program's own resources. Texts cross this interface as single-byte
// Windows-1251 bytes; a real implementation converts them where its toolkit
// speaks another encoding.
#ifndef TIMBRAL_PLATFORM_PLATFORM_H_
#define TIMBRAL_PLATFORM_PLATFORM_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

// Message box styles and results.
inline constexpr unsigned kMbOk = 0;
inline constexpr int kIdOk = 1;

// Sound flags.
inline constexpr unsigned kSndSync = 0;
inline constexpr unsigned kSndAsync = 1;
inline constexpr unsigned kSndMemory = 4;
inline constexpr unsigned kSndLoop = 8;

// The save dialog's request, filled as the dialog element fills it. filter is
// the file-type block (description and pattern, each ended by a NUL, the block
// by a second NUL) or absent; file_name is the initial name and, on success,
// the chosen full name.
struct SaveFileRequest {
  std::optional<std::string> filter;
  int32_t filter_index = 0;
  std::string file_name;
  size_t name_buffer_size = 262;
  std::optional<std::string> initial_folder;
  std::optional<std::string> title;
  std::string default_extension;
  uint32_t flags = 0;
};

// The (description, pattern) pairs of a file-type block.
std::vector<std::pair<std::string, std::string>> FilterPairs(std::string_view block);

class Platform {
 public:
  virtual ~Platform() = default;

  // The parameters after the program's own name, in order.
  virtual const std::vector<std::string>& CommandLineParams() = 0;

  // Waits for the next message of the program's thread; false for the quit message.
  virtual bool GetMessage() = 0;
  // Translates and dispatches the message GetMessage received last.
  virtual void DispatchMessage() = 0;
  // Starts a timer on the program's thread whose ticks arrive as messages.
  virtual void SetTimer(unsigned period_ms) = 0;

  // Shows a modal message box without owner; the result code, 0 when it
  // could not be shown.
  virtual int MessageBox(std::string_view text, std::string_view caption, unsigned style) = 0;
  // Runs the modal save dialog; true when the user confirmed a name.
  virtual bool GetSaveFileName(SaveFileRequest& request) = 0;

  virtual void PlaySoundFile(const std::string& name, unsigned flags) = 0;
  virtual void PlaySoundImage(std::string_view wave_image, unsigned flags) = 0;
  virtual void StopSound() = 0;

  virtual FileSystem& Files() = 0;

  // The bytes of the program's resource of type 100 named name (matched
  // without regard to case), valid for the whole run.
  virtual std::optional<std::string_view> Resource(std::string_view name) = 0;
};

Platform& Os();
void SetOs(Platform* platform);

#endif  // TIMBRAL_PLATFORM_PLATFORM_H_
