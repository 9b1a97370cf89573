/*
 * Tests RunHost on a fake platform with a small scheme that writes its steps to a journal. It
 * covers the order of build, start, stop and destruction, and how the stop flag, ExitAfterStart or
 * a quit message ends the loop. It also covers the note switch and the command-line and resource
 * lookups the platform serves.
 */
#include "runtime/host.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_file_system.h"
#include "runtime/command_line.h"
#include "runtime/element_list.h"
#include "runtime/resource.h"
#include "testing/probes.h"

namespace {

// Points at the fixture's journal during each test. Logged and TestScheme write through it, so
// they must not outlive the fixture.
std::vector<std::string>* g_journal = nullptr;

// A scheme whose start event runs a script and whose stop event is recorded.
struct Logged {
  std::string name;
  ~Logged() { g_journal->push_back("destroy " + name); }
};

// Service is created first, and the destructor destroys the other elements before it, logging
// between the two steps, as the generated scheme does.
struct TestScheme : TScheme {
  static inline bool stop_during_start = true;
  static inline bool exit_after_start = false;

  THIService* Service;
  struct Starter {
    THIService* service;
    // Start turns the dispatcher live before firing OnStart, so this logs yes. Stop only sets the
    // flag and the timer, so the loop still has to wake.
    void OnStart(TData&, uint16_t) {
      g_journal->push_back(std::string("start, live=") + (DispatcherLive() ? "yes" : "no"));
      if (stop_during_start) FireNull(MakeLink<&THIService::Stop>(0, service));
    }
    void OnStop(TData&, uint16_t) { g_journal->push_back("stop"); }
  } * starter;
  ElementList elements;

  TestScheme() {
    Service = elements.Create<THIService>("Service");
    Service->ExitAfterStart = exit_after_start;
    starter = elements.Create<Starter>("Starter");
    starter->service = Service;
    elements.Create<Logged>("A")->name = "A";
    elements.Create<Logged>("B")->name = "B";
    Service->OnStart = MakeLink<&Starter::OnStart>(0, starter);
    Service->OnStop = MakeLink<&Starter::OnStop>(0, starter);
    g_journal->push_back("built");
  }
  ~TestScheme() override {
    // DestroyFrom(1) destroys Starter, A and B in creation order; Starter logs nothing. DestroyAll
    // then removes Service, giving destroy A, destroy B, destroy Service.
    elements.DestroyFrom(1);
    g_journal->push_back("destroy Service");
    elements.DestroyAll();
  }
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_journal = &journal;
    // Installs the fake as the platform Os() returns; TearDown removes it again.
    SetOs(&os);
    TestScheme::stop_during_start = true;
    TestScheme::exit_after_start = false;
  }
  void TearDown() override { SetOs(nullptr); }
  MemoryFileSystem files;
  FakePlatform os{files};
  std::vector<std::string> journal;
};

}  // namespace

// Stop during OnStart sets a 1 ms timer. The first GetMessage returns that timer, and the loop
// sees the flag and breaks before dispatching anything.
TEST_F(HostTest, StopDuringStartEndsTheLoopAtTheFirstTimerMessage) {
  os.params = {"a.wav"};
  EXPECT_EQ(RunHost<TestScheme>(), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"built", "start, live=yes", "stop", "destroy A",
                                               "destroy B", "destroy Service"}));
  EXPECT_EQ(os.calls, (std::vector<std::string>{"SetTimer 1", "GetMessage -> timer"}));
  EXPECT_EQ(os.messages_dispatched, 0);
  EXPECT_FALSE(DispatcherLive());
}

// ExitAfterStart skips the loop, so no platform call is made, yet Finish still fires OnStop.
TEST_F(HostTest, ExitAfterStartSkipsTheLoop) {
  TestScheme::stop_during_start = false;
  TestScheme::exit_after_start = true;
  EXPECT_EQ(RunHost<TestScheme>(), 0);
  EXPECT_EQ(journal[2], "stop");
  EXPECT_TRUE(os.calls.empty());
}

// With no Stop, GetMessage returns false at the quit message and the loop ends without the flag.
TEST_F(HostTest, WithoutStopTheHostWaitsUntilTheQuitMessage) {
  TestScheme::stop_during_start = false;
  EXPECT_EQ(RunHost<TestScheme>(), 0);
  EXPECT_EQ(os.calls, (std::vector<std::string>{"GetMessage -> quit"}));
  EXPECT_EQ(journal[2], "stop");
}

// Only an exact, case-sensitive '/i' as parameter 1 shows the note box, and RunHost then returns
// before building a scheme.
TEST_F(HostTest, TheNoteSwitch) {
  const struct {
    std::vector<std::string> params;
    bool note;
  } cases[] = {
      {{"/i"}, true}, {{"/i", "a.wav"}, true}, {{"/I"}, false}, {{"/ix"}, false},
      {{}, false},    {{"x", "/i"}, false},
  };
  for (const auto& c : cases) {
    journal.clear();
    os.boxes.clear();
    os.params = c.params;
    EXPECT_EQ(RunHost<TestScheme>(), 0);
    if (c.note) {
      ASSERT_EQ(os.boxes.size(), 1u);
      EXPECT_EQ(os.boxes[0].text, "This program made by VaDar.");
      EXPECT_EQ(os.boxes[0].caption, "VaDar Info");
      EXPECT_EQ(os.boxes[0].style, 0u);
      EXPECT_TRUE(journal.empty()) << "no scheme is built";
    } else {
      EXPECT_TRUE(os.boxes.empty());
      EXPECT_EQ(journal.front(), "built");
    }
  }
}

// Parameters are numbered from 1. Number 0 and numbers past the count give an empty text.
TEST_F(HostTest, CommandLineParametersComeFromThePlatform) {
  os.params = {"one", "two"};
  EXPECT_EQ(CommandLineParamCount(), 2);
  EXPECT_EQ(CommandLineParam(1), "one");
  EXPECT_EQ(CommandLineParam(2), "two");
  EXPECT_EQ(CommandLineParam(3), "");
  EXPECT_EQ(CommandLineParam(0), "");
}

// The embedded NUL shows that ResourceText stops at the first NUL. An empty name is refused before
// any platform lookup.
TEST_F(HostTest, ResourceDataMatchesNamesWithoutRegardToCase) {
  os.resources = std::map<std::string, std::string>{{"STR1", std::string("help\0tail", 9)}};
  ASSERT_TRUE(ResourceData("Str1"));
  EXPECT_EQ(ResourceData("Str1")->data(), ResourceData("STR1")->data());
  EXPECT_EQ(ResourceText("str1"), "help");
  EXPECT_FALSE(ResourceData(""));
  EXPECT_FALSE(ResourceData("STR2"));
  EXPECT_EQ(ResourceText("STR2"), "");
  EXPECT_EQ(OwnerWindow(), nullptr);
}
