// Runs commands side by side and compares them: the runs alternate, and the
// medians of wall time and the peak resident sizes are printed, with the
// ratio of each command's median to the first one's.
//
// Usage: compare [-n RUNS] -- CMD ARG... [--- CMD ARG...]...
// An argument "@FILE" stands for the lines of FILE, one argument each.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
  std::vector<std::string> args;
  std::vector<double> seconds;
  long peak_kib = 0;
  bool failed = false;
};

void Run(Command& c) {
  std::vector<char*> argv;
  for (std::string& a : c.args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    c.failed = true;
    return;
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  c.seconds.push_back(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  c.peak_kib = std::max(c.peak_kib, usage.ru_maxrss);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) c.failed = true;
  posix_spawn_file_actions_destroy(&actions);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 11;
  std::vector<Command> commands;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-n" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (a == "--" || a == "---") {
      commands.emplace_back();
    } else if (!commands.empty() && a.size() > 1 && a[0] == '@') {
      std::ifstream in(a.substr(1));
      for (std::string line; std::getline(in, line);) commands.back().args.push_back(line);
    } else if (!commands.empty()) {
      commands.back().args.push_back(a);
    }
  }
  if (commands.empty()) {
    std::fprintf(stderr, "usage: compare [-n RUNS] -- CMD ARG... [--- CMD ARG...]...\n");
    return 2;
  }
  for (int r = 0; r < runs; ++r)
    for (Command& c : commands) Run(c);
  double reference = Median(commands[0].seconds);
  for (Command& c : commands) {
    std::string shown = c.args[0];
    if (c.args.size() > 1) shown += " " + c.args[1] + (c.args.size() > 2 ? " ..." : "");
    double m = Median(c.seconds);
    std::printf("| `%s` | %.2f ms | %ld KiB | %.2f |%s\n", shown.c_str(), m * 1000, c.peak_kib,
                reference > 0 ? m / reference : 0.0, c.failed ? " (failed)" : "");
  }
  return 0;
}
