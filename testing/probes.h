// Test elements: a recorder of the events it receives and a data provider
// with a fixed answer, plus a fixture with the fake platform installed and
// the dispatcher live.
#ifndef TIMBRAL_TESTING_PROBES_H_
#define TIMBRAL_TESTING_PROBES_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_file_system.h"
#include "runtime/dispatch.h"

struct Recorder {
  struct Event {
    TData value;
    uint16_t index;
  };
  std::vector<Event> events;
  std::vector<std::string>* journal = nullptr;  // shared order of events, if set
  std::string name;

  void In(TData& value, uint16_t index) {
    events.push_back(Event{value, index});
    if (journal) journal->push_back(name + ":" + DataToText(value));
  }
  // A recorder that also writes "name:text" into journal for every event.
  static Recorder Into(std::vector<std::string>& journal, std::string name) {
    Recorder r;
    r.journal = &journal;
    r.name = std::move(name);
    return r;
  }

  TEventLink Link(uint16_t index = 0) { return MakeLink<&Recorder::In>(index, this); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Event& e : events) texts.push_back(DataToText(e.value));
    return texts;
  }
};

struct Provider {
  TData answer;
  int asked = 0;
  void Out(TData& value, uint16_t) {
    ++asked;
    value = answer;
  }
  TEventLink Link(uint16_t index = 0) { return MakeLink<&Provider::Out>(index, this); }
};

inline TData Int(int32_t n) {
  TData v;
  MakeInt(v, n);
  return v;
}

inline TData Text(std::string_view s) {
  TData v;
  MakeText(v, s);
  return v;
}

class FakeOsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetOs(&os);
    DispatchOn();
  }
  void TearDown() override {
    DispatchOff();
    SetOs(nullptr);
  }

  MemoryFileSystem files;
  FakePlatform os{files};
};

#endif  // TIMBRAL_TESTING_PROBES_H_
