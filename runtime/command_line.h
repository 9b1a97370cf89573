// The command line split into parameters.
//
// SplitCommandLine applies the program's splitting rules to a whole command
// line (the program's name first) and gives the parameters after the name,
// each already freed of one pair of enclosing quotes. CommandLineParam and
// CommandLineParamCount read the parameters the platform delivers for this
// process; the command line does not change during a run, so the platform
// splits it once.
#ifndef TIMBRAL_RUNTIME_COMMAND_LINE_H_
#define TIMBRAL_RUNTIME_COMMAND_LINE_H_

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitCommandLine(std::string_view command_line);

// Parameter k, k from 1; empty when there are fewer than k parameters.
std::string CommandLineParam(int k);
int CommandLineParamCount();

#endif  // TIMBRAL_RUNTIME_COMMAND_LINE_H_
