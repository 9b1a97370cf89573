/*
 * Implements FakePlatform: each call appends a readable line to calls and, where typed, to its own
 * record, and answers are popped from the front of the script queues. SetTimer and GetMessage
 * share pending_ticks_, so the loop delivers one timer message per started timer and then quits.
 */
#include "platform/fake/fake_platform.h"

#include <cstring>

#include "resources/embedded.h"

bool FakePlatform::GetMessage() {
  // With no ticks left the loop quits: after two SetTimer calls and two GetMessage calls, the
  // third GetMessage returns false.
  if (pending_ticks_ == 0) {
    calls.push_back("GetMessage -> quit");
    return false;
  }
  --pending_ticks_;
  calls.push_back("GetMessage -> timer");
  return true;
}

void FakePlatform::DispatchMessage() {
  ++messages_dispatched;
  calls.push_back("DispatchMessage");
}

void FakePlatform::SetTimer(unsigned period_ms) {
  ++timers_started;
  ++pending_ticks_;
  calls.push_back("SetTimer " + std::to_string(period_ms));
}

int FakePlatform::MessageBox(std::string_view text, std::string_view caption, unsigned style) {
  boxes.push_back(Box{std::string(text), std::string(caption), style});
  calls.push_back("MessageBox " + std::string(caption));
  int answer = kIdOk;
  if (!box_answers.empty()) {
    answer = box_answers.front();
    box_answers.pop_front();
  }
  return answer;
}

bool FakePlatform::GetSaveFileName(SaveFileRequest& request) {
  dialogs.push_back(request);
  calls.push_back("GetSaveFileName");
  DialogAnswer answer;
  if (!dialog_answers.empty()) {
    answer = std::move(dialog_answers.front());
    dialog_answers.pop_front();
  }
  if (answer.while_open) answer.while_open();
  // A cancel, or a name whose size reaches name_buffer_size, returns false and leaves the request
  // unchanged. while_open has already run either way.
  if (!answer.chosen || answer.chosen->size() >= request.name_buffer_size) return false;
  request.file_name = *answer.chosen;
  request.filter_index = answer.filter_index;
  return true;
}

void FakePlatform::PlaySoundFile(const std::string& name, unsigned flags) {
  played.push_back(name);
  calls.push_back("PlaySoundFile " + name + " " + std::to_string(flags));
  if (while_playing) while_playing(name);
}

void FakePlatform::PlaySoundImage(std::string_view wave_image, unsigned flags) {
  calls.push_back("PlaySoundImage " + std::to_string(wave_image.size()) + " " +
                  std::to_string(flags));
}

void FakePlatform::StopSound() { calls.push_back("StopSound"); }

std::optional<std::string_view> FakePlatform::Resource(std::string_view name) {
  if (!resources) return FindEmbeddedResource(name);
  // Names match by equal size and a case-insensitive strncasecmp. A scripted map replaces the
  // embedded resources entirely.
  for (const auto& [key, bytes] : *resources)
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), key.size()) == 0)
      return std::string_view(bytes);
  return std::nullopt;
}
