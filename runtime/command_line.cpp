/*
 * Splits a command line into parameters in one pass, and reads the platform's parameters by
 * number.
 */
#include "runtime/command_line.h"

#include "platform/platform.h"

static bool IsBlank(char c) {
  auto b = static_cast<unsigned char>(c);
  // Control bytes and space count as blanks; bytes above 127 do not.
  return b >= 1 && b <= 32;
}

std::vector<std::string> SplitCommandLine(std::string_view text) {
  std::vector<std::string> params;
  size_t pos = 0;
  for (bool program_name = true;; program_name = false) {
    // Start of a piece: blanks and empty pairs of quotes are skipped.
    for (;;) {
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
      // An empty quote pair at the start of a piece is dropped and blanks are skipped again, so ""
      // "" a gives a.
      if (text.substr(pos, 2) != "\"\"") break;
      pos += 2;
    }
    if (pos >= text.size()) break;
    size_t start = pos;
    bool quoted = false;
    for (; pos < text.size(); ++pos) {
      // A quote toggles quoting, so blanks inside quotes stay in the piece; the quotes themselves
      // are kept here.
      if (text[pos] == '"')
        quoted = !quoted;
      else if (!quoted && IsBlank(text[pos]))
        break;
    }
    // The program's name is skipped by the same rules, quotes and all.
    if (program_name) continue;
    std::string_view piece = text.substr(start, pos - start);
    // Only a pair enclosing the whole piece is removed: "a"b"c" gives a"b"c, and a lone " stays.
    if (piece.size() >= 2 && piece.front() == '"' && piece.back() == '"')
      piece = piece.substr(1, piece.size() - 2);
    if (piece.empty()) break;  // the count ends at the first empty parameter
    params.emplace_back(piece);
  }
  return params;
}

std::string CommandLineParam(int k) {
  const auto& params = Os().CommandLineParams();
  // A k below 1 or past the count gives an empty text.
  if (k < 1 || static_cast<size_t>(k) > params.size()) return std::string();
  return params[k - 1];
}

int CommandLineParamCount() { return static_cast<int>(Os().CommandLineParams().size()); }
