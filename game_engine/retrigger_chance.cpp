/*
 * Decides whether the free-spin reel strips retrigger so often that a series of free spins might
 * never end. FreeSpinRetriggerChance counts, over every combination of reel stops, all three-row
 * windows and those showing three or more scatters. RefuseEndlessSeries compares the two counts in
 * integers against 1/kSeriesSpins and, when the chance reaches that limit, throws DefinitionError
 * with the wording.
 */
#include "retrigger_chance.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

#include "definition_file.h"
#include "reel_window.h"

namespace tamberlo {

RetriggerChance FreeSpinRetriggerChance(const GameState& s) {
  // ways[n]: the stop combinations of the reels so far that show n scatters.
  uint64_t ways[kReels * kRows + 1] = {1};
  // The highest scatter count reachable with the reels so far; entries of ways above it are still
  // zero.
  int most = 0;
  for (int reel = 0; reel < kReels; ++reel) {
    const int last = s.FreeReelLast[reel];
    uint64_t stops[kRows + 1] = {};  // the reel's stops that show 0..3 scatters
    for (int stop = 0; stop <= last; ++stop) {
      const int positions[kRows] = {TopPosition(stop, last), stop, BottomPosition(stop, last)};
      int scatters = 0;
      for (const int position : positions) scatters += s.FreeReelStrip[position][reel] == kScatter;
      ++stops[scatters];
    }
    uint64_t next[kReels * kRows + 1] = {};
    // Example: from ways {1}, a reel whose stops show no scatter 7 times and one scatter 3 times
    // gives next {7, 3}; each reel multiplies the total by its stop count.
    for (int n = 0; n <= most; ++n)
      for (int k = 0; k <= kRows; ++k) next[n + k] += ways[n] * stops[k];
    most += kRows;
    std::copy(std::begin(next), std::end(next), std::begin(ways));
  }
  RetriggerChance chance;
  for (int n = 0; n <= most; ++n) {
    chance.combinations += ways[n];
    // Only a window with three or more scatters retriggers.
    if (n >= 3) chance.retriggering += ways[n];
  }
  return chance;
}

namespace {

// A chance as the refusal writes it: six significant digits.
std::string ChanceText(double p) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, p, std::chars_format::general, 6).ptr);
}

}  // namespace

void RefuseEndlessSeries(const GameState& s, const std::string& path) {
  const RetriggerChance chance = FreeSpinRetriggerChance(s);
  // Refused when retriggering / combinations >= 1 / kSeriesSpins, tested by cross-multiplying so
  // that no rounding decides it.
  if (kSeriesSpins * chance.retriggering < chance.combinations) return;
  const std::string retriggering = std::to_string(chance.retriggering);
  const std::string combinations = std::to_string(chance.combinations);
  const std::string limit = "1/" + std::to_string(kSeriesSpins);
  const std::string limitText = ChanceText(1.0 / kSeriesSpins);
  std::string chanceText =
      ChanceText(static_cast<double>(chance.retriggering) / static_cast<double>(chance.combinations));
  // At the edge p rounds to the limit's digits: the exact fraction tells them apart.
  if (chanceText == limitText) {
    const bool atLimit = kSeriesSpins * chance.retriggering == chance.combinations;
    chanceText = retriggering + "/" + combinations + (atLimit ? " = " : " > ") + limit;
  }
  throw DefinitionError(path + ": the free-spin reel strips retrigger too often for a series of free spins to end: "
                        "three or more scatters show in " + retriggering + " of " + combinations +
                        " free-spin windows, p = " + chanceText + "; p must stay below " + limit + " = " + limitText);
}

}  // namespace tamberlo
