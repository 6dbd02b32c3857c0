// The definition reader: what it reads, every refusal naming file and line, and
// mutated files that load or are refused, never crashing or leaving a gap.
#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "helpers.h"

namespace tamberlo::testing {

std::string Row(std::vector<std::string> names) {
  std::string row;
  for (const std::string& name : names) row += name + ",  ";
  return row + "_";
}

// Concatenates `times` copies of `text`; a count of zero or less gives an empty string. The error
// cases use it to build runs of multi-byte UTF-8 characters, which test where a long quote may be
// cut.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Figures F0..F10, Wild, Scatter; three rows in each strip. Line i is lines[i - 1].
std::vector<std::string> SmallGame() {
  // Indexed from 0: index 5 is REEL STRIP, 6..8 are the base rows, 9 is the free header, 10..12
  // are the free rows, 13 and 14 are the WIN LINE and PAYTABLE headers, and 15..27 are the
  // paytable rows appended below, 28 lines in all.
  std::vector<std::string> lines = {"header text", "  Version:  2.5b ", " Game RTP: 95,67 %",
                                    "RNG DESCRIPTION", "SEED = 4711", "REEL STRIP",
                                    Row({"F0", "F1", "F2", "F3", "F4"}), Row({"F5", "F6", "F7", "F8", "F9"}),
                                    Row({"F10", "Wild", "Scatter", "F0", "F1"}), "FREE SPINS REEL STRIP",
                                    Row({"F1", "F1", "F1", "F1", "F1"}), Row({"F2", "F2", "F2", "F2", "F2"}),
                                    Row({"F3", "F3", "F3", "F3", "F3"}), "WIN LINE DESCRIPTION",
                                    "PAYTABLE DESCRIPTION"};
  // One paytable row per figure, in figure order. The figure's name and comma are padded to 12
  // characters, and fields 2..6 give pay columns 1..5 as 0, the figure index, 5, 10 and "1 000".
  // For example, figure 7 gets PayTable[7][2] = 7 and PayTable[7][5] = 1000.
  const char* names[kFigures] = {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "Wild", "Scatter"};
  for (int i = 0; i < kFigures; ++i) {
    std::string cell = std::string(names[i]) + ",";
    cell.resize(12, ' ');
    lines.push_back(cell + " 0, " + std::to_string(i) + ", 5,  10, 1 000, _");
  }
  return lines;
}
// These are 1-based line numbers, so used as 0-based indexes they address the line after each
// header: lines[kStrip] is the first base row, lines[kFree] the first free row, and lines[kPays +
// f] the pay row of figure f.
constexpr size_t kStrip = 6, kFree = 10, kPays = 15;  // line numbers of the section headers

// Writes each line followed by `end` in binary mode, so the chosen line ending reaches the file
// unchanged. It then loads through the helper that records seeds. The caller must already stand in
// a TempFolder, because the file goes to the current directory.
GameState Load(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::ofstream out("ReelSetup.ini", std::ios::binary);
  for (const std::string& line : lines) out << line << end;
  out.close();
  return LoadGame("ReelSetup.ini");
}

TEST(DefinitionFile, ReadsAGameWithCrLfOrLf) {
  TempFolder folder;
  // The same game must read identically whichever line ending is used; the comma in "95,67" is
  // read as the decimal point.
  for (const char* end : {"\r\n", "\n"}) {
    const GameState s = Load(SmallGame(), end);
    EXPECT_EQ(s.GameVersion + "|" + s.FigureName[10] + "|" + s.FigureName[12], "2.5b|F10|Scatter");
    EXPECT_EQ(s.Game_RTP, 95.67f);
    EXPECT_EQ(Values(s.RngSeed, s.ReelStripLast, s.FreeReelStripLast, s.ReelStrip[2][1], s.ReelStrip[2][2],
                     s.FreeReelStrip[1][4], s.PayTable[7][2], s.PayTable[7][5]),  // digit groups read as one number
              Values(4711, 2, 2, kWild, kScatter, 2, 7, 1000));
    for (int reel = 0; reel < kReels; ++reel) EXPECT_EQ(Values(s.ReelLast[reel], s.FreeReelLast[reel]), Values(2, 2));
  }
}

TEST(DefinitionFile, FieldsGapsSectionEndsNamesAndPays) {
  TempFolder folder;
  std::vector<std::string> lines = SmallGame();
  // The row becomes F3..F7 across reels 0..4, so reel r holds figure 3 + r in row 0.
  lines[kStrip] = "F3,,, F4,  F5,F6,F7, trailing text";  // after a comma, commas and blanks are skipped
  // Index 13 is the WIN LINE header, which this replaces.
  lines[kFree + 3] = "==========================";       // ends the free strip
  lines[kPays + 10] = "F10 ,       1, 12.5, 13.5, word, -16384, _";
  lines[kPays + 11] = "Wild,       -32768, 2, 3, 4, 32767,";
  lines[kPays + 12] = "7Scatter,   1, 2, 3, 4, 32767,";
  // The two rows go in before the old third base row, giving five rows. Reading the gaps per reel
  // gives the expected lasts: reel 2 meets GAP in row 2 (last 1), reel 3 in row 3 (last 2), reel 4
  // meets the blank-ended "F4 " in row 2 (last 1), and reel 0 meets "F10" in row 4, which names no
  // figure once figure 10 is renamed (last 3).
  lines.insert(lines.begin() + kStrip + 2, {"F1, F2, GAP, F3, F4 ,", Row({"F1", "F2", "F1", "GAP", "F4"})});
  GameState s = Load(lines);
  EXPECT_EQ(s.ReelStripLast, 4);
  for (int reel = 0; reel < kReels; ++reel) EXPECT_EQ(s.ReelStrip[0][reel], 3 + reel);
  EXPECT_EQ(s.ReelStrip[2][4], kGap);  // "F4 " with its blank names nothing
  EXPECT_EQ(s.ReelStrip[3][2], 1);     // rows after a reel's first gap are still stored
  const int16_t lasts[kReels] = {3, 4, 1, 2, 1};  // "F10 " renames figure 10: row 4 of reel 0 is a gap
  for (int reel = 0; reel < kReels; ++reel) EXPECT_EQ(s.ReelLast[reel], lasts[reel]) << reel;
  EXPECT_EQ(s.FigureName[10], "F10 ");
  // From the F10 row, "12.5" gives 12 and "13.5" gives 14, and "word" reads as 0. The "7" before
  // "Scatter" lands in column 0.
  const int16_t pays[] = {s.PayTable[10][2], s.PayTable[10][3], s.PayTable[10][4], s.PayTable[10][5],
                          s.PayTable[11][1], s.PayTable[12][0], s.PayTable[12][5]};
  EXPECT_EQ(std::vector<int16_t>(std::begin(pays), std::end(pays)),
            (std::vector<int16_t>{12, 14, 0, -16384, -32768, 7, 32767}));  // halves to even

  lines = SmallGame();  // 100 base rows; 101 free rows need no end line
  lines.erase(lines.begin() + kFree + 3);
  // The free rows are inserted first, so kStrip's later insertion cannot shift the free offset.
  // That gives 3 + 98 = 101 free rows and 3 + 97 = 100 base rows, hence lasts of 100 and 99.
  lines.insert(lines.begin() + kFree, 98, Row({"F4", "F4", "F4", "F4", "F4"}));
  lines.insert(lines.begin() + kStrip, 97, Row({"F4", "F4", "F4", "F4", "F4"}));
  s = Load(lines);
  EXPECT_EQ(s.ReelStripLast, 99);
  EXPECT_EQ(s.FreeReelStripLast, 100);
  EXPECT_EQ(s.FreeReelLast[0], 100);
}

TEST(DefinitionFile, EveryFaultNamesFileLineAndExpectation) {
  TempFolder folder;
  const struct { size_t line; std::string text; std::string expect; } cases[] = {  // "" erases the line
      {2, "", ":28: end of file; expected a line starting \"  Version: \""},
      {3, " Game RTP: ab,cd %", ":3: the RTP reads \"ab,cd %\"; expected the RTP as whole percent"},
      {3, " Game RTP: 9", ":3: the RTP reads \"9\"; expected the RTP as whole percent"},
      {3, " Game RTP: 100,00 %", ":3: the RTP reads \"100,00 %\"; expected an RTP below 100 percent"},
      {5, "SEED = lots", ":5: expected a number from column 8"}, {5, "SEED", ":5: expected a number"},
      {5, "SEED = 12 34", ":5: expected a number"}, {5, "SEED = 12e", ":5: expected a number"},
      {5, "SEED = \t+4.7115e3 ", "no error"}, {3, " Game RTP: +9,67 %", ":3: the RTP reads \"+9,67 %\"; expected the RTP"},
      {3, " Game RTP: 9.,67 %", ":3: the RTP reads \"9.,67 %\"; expected the RTP"}, {3, " Game RTP: 9 ,67", "no error"},
      {5, "SEED = 2147483648", ":5: the seed reads \"2147483648\"; expected a seed within -2147483648..2147483647"},
      {5, "SEED = -2147483648.51 ", ":5: the seed reads \"-2147483648.51\", which rounds to -2147483649; expected"},
      {5, "SEED = 2147483647.5", ":5: the seed reads \"2147483647.5\", which rounds to 2147483648; expected a seed "
                                 "within -2147483648..2147483647"},
      {5, "SEED = -2147483647.5", "no error"},
      {4, "RNG", ":29: end of file; expected the line \"RNG DESCRIPTION\""},
      {kFree, "=====", ":10: expected the line \"FREE SPINS REEL STRIP\" to end the REEL STRIP section"},
      {kStrip + 2, "FREE SPINS REEL STRIP", ":8: expected at least two strip rows in the REEL STRIP"},
      {kStrip + 2, "F5, F6, F7, F8, F9", ":8: expected five comma-terminated reel fields"},
      {kStrip + 1, Row({"F0", "F1", "GAP", "F3", "F4"}), ":7: reel 2 has a gap in row 0"},
      {kFree + 2, Row({"GAP", "F1", "F1", "F3", "F4"}), ":12: reel 0 has a gap in row 1"},
      {kPays + 5, ",           1, 2, 3, 4, 5,", ":20: expected a figure name directly followed by its comma"},
      {kPays + 5, "LongName1234 1, 2, 3, 4, 5,", ":20: expected a figure name directly followed"},
      {kPays + 5, "A,B,        1, 2, 3, 4, 5,", ":20: expected a figure name without a comma in it"},
      {kPays + 5, "F4,         1, 2, 3, 4, 5", ":20: expected six comma-terminated fields"},
      {kPays + 12, "Wild,        1, 2, 3, 4, 32768,", ":27: field 6 reads \"32768\"; expected a pay within -32768..32767"},
      {kPays + 2, "F1,         1, 16384, 3, 4, 5,", ":17: field 3 reads \"16384\"; expected a pay within -16384..16383"},
      {kPays + 2, "F1,         1, 16383.5, 3, 4, 5,",
       ":17: field 3 reads \"16383.5\", which rounds to 16384; expected a pay within -16384..16383"},
      {kPays + 2, "F1,         1e999, 2, 3, 4, 5,", ":17: field 2 reads \"1e999\""},
      {kPays + 2, "F1,         1, -2 147 483 648 , 3, 4, 5,", ":17: field 3 reads \"-2 147 483 648\"; expected"},
      {kPays + 11, "99999F10,   1, 2, 3, 4, 5,", ":26: field 1 reads \"99999F10\""},
      // A long text is quoted as far as 80 bytes, cut between two UTF-8 characters; a byte
      // from 0x80 up outside one is the file's own single-byte text, and is kept.
      {3, " Game RTP: " + std::string(70000, '9'),
       ":3: the RTP reads \"" + std::string(80, '9') + "...\"; expected an RTP below 100 percent"},
      {5, "SEED = 1" + std::string(79, '0'), ":5: the seed reads \"1" + std::string(79, '0') + "\"; expected a seed"},
      {kPays + 2, "F1,         1e999 " + Repeated("€", 30) + ", 2, 3, 4, 5,",
       ":17: field 2 reads \"1e999 " + Repeated("€", 24) + "...\"; expected a pay within -32768..32767"},
      {kPays + 2, "F1,         1, 2, 3, 4, 32768" + Repeated("±", 40) + ",",
       ":17: field 6 reads \"32768" + Repeated("±", 37) + "...\"; expected a pay within -16384..16383"},
      {kPays + 2, "F1,         1, 2, 3, 4, 32768" + std::string(80, '\xB1') + ",",
       ":17: field 6 reads \"32768" + std::string(75, '\xB1') + "...\"; expected a pay within -16384..16383"},
      // Control bytes are shown escaped: a NUL would end the message, an ESC colour the terminal.
      {3, " Game RTP: 9" + std::string(1, '\0') + ",67 %", ":3: the RTP reads \"9\\x00,67 %\"; expected the RTP"},
      {kPays + 2, "F1,         1, 2, 3, 4, 32768\x1B[31m red\x1B[0m,",
       ":17: field 6 reads \"32768\\x1B[31m red\\x1B[0m\"; expected a pay within -16384..16383"},
      {kPays + 13, "", ":28: end of file; expected the paytable line of figure 12"}};
  // Each case starts from a fresh copy of the small game, so cases never compound.
  for (const auto& c : cases) {
    std::vector<std::string> lines = SmallGame();
    if (c.text.empty())
      lines.erase(lines.begin() + static_cast<long>(c.line) - 1);
    else
      lines[c.line - 1] = c.text;
    // The file is loaded twice: once to capture the message text, and once to check that the
    // exception type is DefinitionError.
    const std::string error = ErrorOf([&] { Load(lines); });
    if (c.expect == "no error") {
      EXPECT_EQ(error, c.expect);
      continue;
    }
    EXPECT_THROW(Load(lines), DefinitionError) << c.expect;
    // A find result of 0 means the message starts with the expected prefix; any trailing text is
    // not checked. The printed message is capped at 300 characters because some inputs are 70000
    // bytes long.
    EXPECT_EQ(error.find("ReelSetup.ini" + c.expect), 0u) << error.substr(0, 300);
  }
  std::vector<std::string> lines = SmallGame();
  // The RTP text is a 9 followed by 70000 fives; only its first 80 bytes, "9" and 79 fives, are
  // quoted.
  lines[2] = " Game RTP: 9" + std::string(70000, '5');
  EXPECT_EQ(ErrorOf([&] { Load(lines); }),
            "ReelSetup.ini:3: the RTP reads \"9" + std::string(79, '5') + "...\"; expected an RTP below 100 percent");
  EXPECT_EQ(ErrorOf([] { Load(SmallGame(), "\r"); }),
            "ReelSetup.ini:1: the line ends in CR alone; expected each line to end in CR LF or LF");
  lines = SmallGame();
  lines[2] += "\r";  // one line converted twice
  EXPECT_EQ(ErrorOf([&] { Load(lines); }),
            "ReelSetup.ini:3: the line ends in CR CR LF; expected each line to end in CR LF or LF");
  EXPECT_EQ(ErrorOf([] { Load(SmallGame(), "\r\r\n"); }).find("ReelSetup.ini:1: the line ends in CR CR LF"), 0u);
  std::filesystem::create_directory("folder.ini");
  // A folder and a missing file are each refused with the path they were given.
  EXPECT_EQ(ErrorOf([] { LoadGame("folder.ini"); }), "folder.ini: is a folder; expected the game definition file");
  EXPECT_EQ(ErrorOf([] { LoadGame("nowhere.ini"); }).find("nowhere.ini: cannot open the file"), 0u);
  GameState s;  // the body pass needs the head pass's names and counts
  // ReadStrips on an empty GameState is a logic error, not a definition fault.
  EXPECT_THROW(BodyPass(DefaultGamePath()).ReadStrips(s), std::logic_error);
}

// Free strips whose reel r is lengths[r] positions long and holds scatters[r]
// scatters three rows apart: a free spin shows one there in 3 x scatters[r]
// of its lengths[r] stops, and never two.
std::vector<std::string> ScatterGame(const std::array<int, kReels>& lengths, const std::array<int, kReels>& scatters) {
  // The three free rows of the small game are dropped and replaced by the generated ones. Rows a
  // reel does not reach are GAP, which ends that reel's strip. For example, length 9 with one
  // scatter puts Scatter in row 0 and F1 in rows 1..8.
  std::vector<std::string> lines = SmallGame();
  lines.erase(lines.begin() + kFree, lines.begin() + kFree + 3);
  std::vector<std::string> rows;
  for (int row = 0; row < *std::max_element(lengths.begin(), lengths.end()); ++row) {
    std::vector<std::string> names;
    for (int reel = 0; reel < kReels; ++reel) {
      names.push_back(row >= lengths[reel] ? "GAP" : row % 3 == 0 && row / 3 < scatters[reel] ? "Scatter" : "F1");
    }
    rows.push_back(Row(names));
  }
  lines.insert(lines.begin() + kFree, rows.begin(), rows.end());
  return lines;
}

// Reels 0 to 2 hold one scatter each, on rings of 3, 9 and `ring` positions:
// a free spin shows three scatters with p = 1/ring exactly.
std::vector<std::string> RetriggeringGame(int ring) {
  // Reels 3 and 4 hold no scatter. The window count is 3·9·ring·others², so ring 15 gives 91125
  // windows, of which 3·3·3·15² = 6075 show three scatters, exactly 1/15.
  const int others = std::max(ring, 9);
  return ScatterGame({3, 9, ring, others, others}, {1, 1, 1, 0, 0});
}

// A negative seed is replaced. The replacement, checked to lie within 0..65535, is the one handed
// to the seeding function and the one written to the report.
TEST(GameLoad, SeedsWithTheReplacedSeedThenSetsTheLinesTheCreditAndTheReport) {
  TempFolder folder;
  std::vector<std::string> lines = SmallGame();
  lines[4] = "SEED = -5";
  Seeds::given.clear();
  const GameState s = Load(lines);
  EXPECT_EQ(Seeds::given, std::vector<int32_t>{s.RngSeed});
  EXPECT_TRUE(s.RngSeed >= 0 && s.RngSeed <= 65535) << s.RngSeed;
  EXPECT_EQ(s.FigureNameList, std::vector<std::string>(std::begin(s.FigureName), std::end(s.FigureName)));
  EXPECT_EQ(Values(s.GamesPerRun, s.Cash, s.CashIn, s.StopReel, s.WinLineRow[3][2], s.WinLineShape[13][0]),
            Values(100000000, 1000000, 1000000, 4, 2, 113));
  EXPECT_NE(ReadFile("Temp1.txt").find("\r\nSEED = " + std::to_string(s.RngSeed) + "\r\n"), std::string::npos);
}

TEST(GameLoad, RefusesStripsThatRetriggerTooOftenBeforeWritingAnything) {
  TempFolder folder;
  const std::pair<int, std::string> cases[] = {
      {16, "no error"},
      {15, "ReelSetup.ini: the free-spin reel strips retrigger too often for a series of free spins to end: "
           "three or more scatters show in 6075 of 91125 free-spin windows, p = 6075/91125 = 1/15; "
           "p must stay below 1/15 = 0.0666667"},
      {14, "ReelSetup.ini: the free-spin reel strips retrigger too often for a series of free spins to end: "
           "three or more scatters show in 5292 of 74088 free-spin windows, p = 0.0714286; "
           "p must stay below 1/15 = 0.0666667"}};
  for (const auto& [ring, error] : cases) {
    // The report is pre-filled so that a refusal can be shown to leave it untouched.
    std::ofstream("Temp1.txt", std::ios::binary) << "kept";
    // The init-capture copies `ring` into the lambda, because a structured binding cannot be
    // captured directly before C++20. Ring 16 gives 1/16 and loads; ring 14 gives 5292 of 74088 =
    // 1/14 and is refused.
    EXPECT_EQ(ErrorOf([ring = ring] { Load(RetriggeringGame(ring)); }), error) << ring;
    if (ring != 16) {
      EXPECT_EQ(ReadFile("Temp1.txt"), "kept");
    }
  }
  // Just above 1/15, p rounds to its digits: the fraction says which is the larger.
  EXPECT_EQ(ErrorOf([] { Load(ScatterGame({46, 28, 3, 42, 52}, {1, 3, 1, 1, 1})); }),
            "ReelSetup.ini: the free-spin reel strips retrigger too often for a series of free spins to end: "
            "three or more scatters show in 562599 of 8438976 free-spin windows, p = 562599/8438976 > 1/15; "
            "p must stay below 1/15 = 0.0666667");
  // Three scatters in a row on one reel: a quarter of the windows show them all.
  std::vector<std::string> lines = SmallGame();
  lines.erase(lines.begin() + kFree, lines.begin() + kFree + 3);
  const std::string scatterRow = Row({"Scatter", "F1", "F2", "F3", "F4"});
  // Each reel is 4 positions long, so there are 4^5 = 1024 windows. Only the stop at row 0 shows
  // all three of reel 0's scatters, which with 4^4 = 256 combinations of the other reels gives 256
  // windows.
  lines.insert(lines.begin() + kFree, {scatterRow, scatterRow, scatterRow, Row({"F0", "F1", "F2", "F3", "F4"})});
  EXPECT_EQ(ErrorOf([&] { Load(lines); }),
            "ReelSetup.ini: the free-spin reel strips retrigger too often for a series of free spins to end: "
            "three or more scatters show in 256 of 1024 free-spin windows, p = 0.25; p must stay below 1/15 = 0.0666667");
  lines = SmallGame();
  // A pay outside its range is also refused before the report is written.
  lines[kPays + 2] = "F1,         1, 16384, 3, 4, 5,";
  std::ofstream("Temp1.txt", std::ios::binary) << "kept";
  EXPECT_THROW(Load(lines), DefinitionError);
  EXPECT_EQ(ReadFile("Temp1.txt"), "kept");
}


TEST(DefinitionFuzz, MutatedAndRandomFilesLoadOrAreRefused) {
  std::vector<std::string> lines;
  std::ifstream in(DefaultGamePath(), std::ios::binary);
  // Each line keeps a "\n" so the file can be rebuilt by plain concatenation. A CR of a CR LF file
  // stays inside the line, where mutations can reach it.
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  ASSERT_GT(lines.size(), 50u);
  const char* const pieces[] = {",", " ", "=====", "GAP", "Wild", "Scatter", "-", "9", "99999", "1e9", ".", "\r",
                                "\n", "REEL STRIP", "FREE SPINS REEL STRIP", "PAYTABLE DESCRIPTION"};
  // The fixed seed makes every run try the same 4000 files.
  std::mt19937 random(12345);
  // Returns a uniform value in 0..n-1; n must not be 0.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  TempFolder folder;
  int loaded = 0;
  for (int file = 0; file < 4000; ++file) {
    std::vector<std::string> text = lines;
    // Each file gets 1 to 4 mutations, stopping early if the file has become empty.
    for (size_t m = 1 + pick(4); m > 0 && !text.empty(); --m) {
      std::string& line = text[pick(text.size())];
      // The cases are: remove a line, duplicate one, insert a piece, delete up to 8 bytes,
      // overwrite one byte with any value, swap two lines, truncate to a prefix of lines, or
      // replace everything with up to 399 random bytes.
      switch (pick(8)) {
        case 0: text.erase(text.begin() + static_cast<long>(pick(text.size()))); break;
        case 1: text.insert(text.begin() + static_cast<long>(pick(text.size())), line); break;
        case 2: line.insert(pick(line.size() + 1), pieces[pick(std::size(pieces))]); break;
        case 3: line.erase(pick(line.size() + 1), 1 + pick(8)); break;
        case 4: if (!line.empty()) line[pick(line.size())] = static_cast<char>(pick(256)); break;
        case 5: std::swap(line, text[pick(text.size())]); break;
        case 6: text.resize(pick(text.size() + 1)); break;
        default:  // random bytes
          text.assign(1, std::string(pick(400), ' '));
          for (char& c : text[0]) c = static_cast<char>(pick(256));
      }
    }
    std::ofstream("ReelSetup.ini", std::ios::binary) << std::accumulate(text.begin(), text.end(), std::string());
    GameState s;
    // A DefinitionError is the only acceptable refusal; any other exception fails the test.
    try {
      s = LoadGame("ReelSetup.ini");
    } catch (const DefinitionError&) {
      continue;
    }
    ++loaded;
    // Every game that loads must have an RTP below 100, and at least two positions on every base
    // and free reel. Every position up to each reel's last must hold a figure below kGap.
    ASSERT_LT(s.Game_RTP, 100.0f);
    for (int reel = 0; reel < kReels; ++reel) {
      ASSERT_GE(std::min(s.ReelLast[reel], s.FreeReelLast[reel]), 1);
      for (int p = 0; p <= s.ReelLast[reel]; ++p) ASSERT_LT(s.ReelStrip[p][reel], kGap) << file;
      for (int p = 0; p <= s.FreeReelLast[reel]; ++p) ASSERT_LT(s.FreeReelStrip[p][reel], kGap) << file;
    }
  }
  // If fewer than 201 files load, the mutations are too harsh to exercise the checks above.
  EXPECT_GT(loaded, 200);  // the mutations also make games that load
}

}  // namespace tamberlo::testing
