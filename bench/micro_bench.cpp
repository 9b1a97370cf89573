// Micro-benchmarks: events through the dispatcher, and reading and walking a
// playlist.
#include <benchmark/benchmark.h>

#include "elements/hiArrayEnum.h"
#include "elements/hiCase.h"
#include "elements/hiHub.h"
#include "elements/hiIf_else.h"
#include "elements/hiStrList.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_file_system.h"

namespace {

struct Counter {
  int64_t seen = 0;
  void In(TData&, uint16_t) { ++seen; }
};

// A chain of hubs, each firing a branch and the next hub; every branch hands
// its value on to a case test.
void BM_DispatchThroughHubsAndBranches(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  std::vector<THIHub> hubs(length);
  std::vector<THIIf_else> branches(length);
  std::vector<THICase> cases(length);
  Counter end;
  for (int i = 0; i < length; ++i) {
    hubs[i].SetOutCount(2);
    hubs[i].Out[0] = MakeLink<&THIIf_else::Compare>(0, &branches[i]);
    hubs[i].Out[1] =
        i + 1 < length ? MakeLink<&THIHub::In>(0, &hubs[i + 1]) : MakeLink<&Counter::In>(0, &end);
    branches[i].Right = TData{};
    MakeInt(branches[i].Right, 1);
    branches[i].OnTrue = MakeLink<&THICase::Case>(0, &cases[i]);
    MakeInt(cases[i].Value, 1);
    cases[i].OnTrue = MakeLink<&Counter::In>(0, &end);
  }
  DispatchOn();
  TData one;
  for (auto _ : state) {
    MakeInt(one, 1);
    Fire(MakeLink<&THIHub::In>(0, &hubs[0]), one);
  }
  DispatchOff();
  // Each hub: the hub, a branch, a case and the case's event.
  state.SetItemsProcessed(state.iterations() * length * 4);
  benchmark::DoNotOptimize(end.seen);
}
BENCHMARK(BM_DispatchThroughHubsAndBranches)->Arg(100);

// Loads a playlist of n lines and walks it, as playback does.
void BM_LoadAndWalkPlaylist(benchmark::State& state) {
  const int64_t lines = state.range(0);
  std::string text;
  for (int64_t i = 0; i < lines; ++i)
    text += "C:\\Music\\Folder\\track" + std::to_string(i) + ".wav\r\n";
  MemoryFileSystem files;
  files.AddFile("C:\\big.spz", text);
  FakePlatform os(files);
  SetOs(&os);
  DispatchOn();
  THIStrList list;
  THIArrayEnum walker;
  Counter items;
  walker.Array = MakeLink<&THIStrList::ArrayOut>(2, &list);
  walker.OnItem = MakeLink<&Counter::In>(0, &items);
  for (auto _ : state) {
    FireText(MakeLink<&THIStrList::Load>(4, &list), "C:\\big.spz");
    FireNull(MakeLink<&THIArrayEnum::Enum>(0, &walker));
  }
  DispatchOff();
  SetOs(nullptr);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetComplexityN(lines);
}
BENCHMARK(BM_LoadAndWalkPlaylist)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
