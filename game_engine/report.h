#pragma once
// The game description report Temp1.txt.
#include <ctime>
#include <string>

#include "game_state.h"

namespace tamberlo {

inline constexpr const char* kReportFileName = "Temp1.txt";

// Sets ReportFileName and writes the description of the loaded game, win
// lines included, as the report in the current directory, in place of what
// it held. `now` is the local time written on the date line. Throws
// FileError naming the file when it cannot be written; the file then holds
// what it held before, or is absent where it was.
void WriteGameDescription(GameState& s, const std::tm& now);

}  // namespace tamberlo
