// The playlist file (.spz): the lines of a string list as single-byte text.
//
// Written: every line followed by CR LF, the last one too; no lines, no bytes.
// Read: CR, or CR LF, separates lines; a lone LF belongs to its line; a NUL at
// the start of a line ends the reading, elsewhere it ends its line's text; the
// last line needs no separator and empty lines are kept.
#ifndef TIMBRAL_ELEMENTS_PLAYLIST_FORMAT_H_
#define TIMBRAL_ELEMENTS_PLAYLIST_FORMAT_H_

#include <string>
#include <string_view>
#include <vector>

#include "elements/line_list.h"

std::string JoinPlaylist(const LineList& lines);
// Splits bytes as if a NUL followed them: where each line stands in them.
std::vector<LineList::Extent> FindPlaylistLines(std::string_view bytes);
std::vector<std::string> SplitPlaylist(std::string_view bytes);

// A line holds no NUL: a text given to a list keeps what stands before its first NUL.
inline std::string_view LineOf(std::string_view text) { return text.substr(0, text.find('\0')); }

#endif  // TIMBRAL_ELEMENTS_PLAYLIST_FORMAT_H_
