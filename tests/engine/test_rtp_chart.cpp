// The RTP chart's arithmetic on numbers: the set-up boxes read, sweeps, the
// three lines' points, the green and blue windows, the Percent_10000.txt
// values and the texts.
#include <algorithm>
#include <cmath>
#include <limits>

#include "helpers.h"
#include "rtp_chart.h"
#include "rtp_chart_setup.h"
#include "rtp_chart_summary.h"

namespace tamberlo::chart {
namespace {

// Min 55, Step 4: y = (percent - 55) * 2.5.
ChartSetup SetupOf(int16_t steps = 500, int32_t green = 500, int32_t blue = 100) {
  // The three CounterReset entries are the red, green and blue window lengths, in the order of
  // boxes 4, 5 and 6 read below. Red's 0 and the Target of 95 stay the same in every test built on
  // this setup.
  return ChartSetup{steps, 55, 4, 95, {0, green, blue}};
}

// A LineSegment cut down to what the tests check. The start is an int32 because the chart keeps
// its last point rounded, while the end stays the exact double.
struct Line {
  bool drawn;
  int32_t fromY;
  double toY;
};
using Lines = std::vector<Line>;

// Gathering all three segments lets one EXPECT_EQ check a whole point, and back() picks out red.
Lines Drawn(const ChartPoint& p) {  // blue, green, red
  Lines lines;
  for (const LineSegment& s : {p.blue, p.green, p.red}) lines.push_back({s.drawn, s.fromY, s.toY});
  return lines;
}

// Returns go through a division: equal within rounding.
bool Near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); }
// A hidden line matches whatever ends are expected, since only a drawn line's coordinates are
// checked.
bool operator==(const Line& a, const Line& b) {
  return a.drawn == b.drawn && (!a.drawn || (a.fromY == b.fromY && Near(a.toY, b.toY)));
}
// googletest finds this overload to print a Line when a comparison fails.
void PrintTo(const Line& l, std::ostream* os) { *os << (l.drawn ? "" : "hidden ") << l.fromY << " -> " << l.toY; }

// One call per 100 games: the counters after `call` calls, with the total win given.
ChartPoint Call(RtpChart& chart, const ChartSetup& setup, int call, int64_t totalWin, bool charted = true) {
  // The bet grows by 2000 per call, so the return is totalWin / (2000 * call) * 100; call 1 with a
  // win of 1500 gives 75 percent.
  return chart.Next(setup, 2000LL * call, totalWin, charted);
}

TEST(RtpChart, EachPointJoinsTheLastOneKeptRoundedHalfToEven) {
  RtpChart chart;
  ChartPoint p = Call(chart, SetupOf(), 1, 1500);  // 75 percent: y = 50, from the bottom left
  // No flag is set yet: the sweep has just begun and the blue window of 100 calls has not reset.
  EXPECT_TRUE(p.charted && !p.sweepEnd && !p.sweepStart && !p.percentLine);
  // The first segment starts at x 10, the chart's left edge, and each call moves one step right.
  EXPECT_EQ(testing::Values(p.fromX, p.toX), testing::Values(10, 11));
  EXPECT_EQ(Drawn(p), (Lines{{true, 0, 50}, {true, 0, 50}, {true, 0, 50}}));
  p = Call(chart, SetupOf(), 2, 2400);  // 60 percent: y = 12.5, kept as 12
  EXPECT_EQ(Drawn(p), (Lines{{true, 50, 12.5}, {true, 50, 12.5}, {true, 50, 12.5}}));
  p = Call(chart, SetupOf(), 3, 4050);  // 67.5 percent: y = 31.25
  EXPECT_EQ(testing::Values(p.fromX, p.toX), testing::Values(12, 13));
  // The start y of 12 is the kept 12.5 rounded half to even, while the end 31.25 = (67.5 - 55) *
  // 2.5 is drawn unrounded.
  EXPECT_EQ(Drawn(p).back(), (Line{true, 12, 31.25}));
}

// For a chart of n steps, a call one less than a multiple of n ends a sweep at x 9 + n, and the
// call on the multiple starts again at 10 -> 10. With 500 steps, call 499 ends at 509 and call 500
// restarts; with 1 step every call does both.
TEST(RtpChart, SweepsEndOneCallBeforeTheyStartAgainAtTheLeftEdge) {
  struct Case {
    int16_t steps;
    int call;
    bool end, start;
    int fromX, toX;
  };
  const Case cases[] = {{500, 1, false, false, 10, 11},  {500, 498, false, false, 507, 508},
                        {500, 499, true, false, 508, 509}, {500, 500, false, true, 10, 10},
                        {500, 501, false, false, 10, 11}, {500, 999, true, false, 508, 509},
                        {500, 1000, false, true, 10, 10}, {1, 1, true, true, 10, 10},
                        {1, 2, true, true, 10, 10},       {2, 1, true, false, 10, 11},
                        {2, 2, false, true, 10, 10},      {2, 3, true, false, 10, 11}};
  for (const Case& c : cases) {
    RtpChart chart;
    ChartPoint p;
    // A win of 1500 per call holds the return at 75 percent, so only the x values and flags differ
    // between cases.
    for (int call = 1; call <= c.call; ++call) p = Call(chart, SetupOf(c.steps), call, 1500LL * call);
    EXPECT_EQ(testing::Values(p.sweepEnd, p.sweepStart, p.fromX, p.toX),
              testing::Values(c.end, c.start, c.fromX, c.toX))
        << c.steps << " steps, call " << c.call;
  }
}

TEST(RtpChart, AnUncheckedChartOnlyCounts) {
  RtpChart chart;
  const ChartSetup setup = SetupOf(500, 500, 2);
  Call(chart, setup, 1, 1500);
  for (int call = 2; call <= 5; ++call) {
    // Calls 2 to 5 are not charted, so the blue window of 2 calls does not reset at them.
    const ChartPoint p = Call(chart, setup, call, 1500LL * call, false);
    EXPECT_TRUE(!p.charted && !p.sweepEnd && !p.percentLine && !p.red.drawn);
  }
  const ChartPoint p = Call(chart, setup, 6, 13800);  // 115 percent: y = 150, at x 6
  // The segment joins the last kept point, x 11 after call 1, to x 16, passing over the uncharted
  // calls.
  EXPECT_EQ(testing::Values(p.fromX, p.toX), testing::Values(11, 16));
  EXPECT_EQ(Drawn(p).back(), (Line{true, 50, 150}));
  EXPECT_TRUE(p.percentLine) << "no window was reset meanwhile";
  // 13800 / 12000 is 115 percent, the return over all six calls.
  EXPECT_DOUBLE_EQ(p.blueReturn, 115);
}

// Each blue window's return, with the call that ends it; a window of one call hides its line.
TEST(RtpChart, TheBlueWindowGivesItsReturnAtEachResetAndAWindowOfOneCallHidesItsLine) {
  // Each case lists the (call, total win) pairs passed in and the (blue return, call) pairs
  // expected wherever percentLine is set.
  struct Case {
    const char* name;
    int32_t green, blue;
    std::vector<std::pair<int, int64_t>> calls;  // (call, total win)
    std::vector<std::pair<double, int>> returns;
    bool greenShown, blueShown;
  };
  std::vector<std::pair<int, int64_t>> hundreds;
  // Calls 1 to 99 win nothing, so the first blue window ends at call 100 with 15000 / 200000 = 7.5
  // percent, and the second, calls 101 to 200, with 200500 / 200000 = 100.25 percent.
  for (int call = 1; call <= 200; ++call) hundreds.push_back({call, call < 100 ? 0 : call < 200 ? 15000 : 215500});
  // In the second case the repeated call number adds no bet and gives no return; the third entry
  // then yields 3000 / 2000 = 150 percent. A blue length of -2 resets every second call like 2,
  // while a green length of -1 still shows its line, unlike 1.
  const Case cases[] = {
      {"blue windows of 100, green of one call", 1, 100, hundreds, {{7.5, 100}, {100.25, 200}}, false, true},
      {"windows of one call; a free spin adds no bet",
       1, 1, {{1, 1500}, {1, 1500}, {2, 4500}}, {{75, 1}, {150, 2}}, false, false},
      {"negative lengths count like their size",
       -1, -2, {{1, 1500}, {2, 3000}, {3, 4500}, {4, 6000}}, {{75, 2}, {75, 4}}, true, true}};
  for (const Case& c : cases) {
    RtpChart chart;
    std::vector<std::pair<double, int>> returns;
    bool greenShown = false, blueShown = false;
    for (const auto& [call, win] : c.calls) {
      const ChartPoint p = Call(chart, SetupOf(500, c.green, c.blue), call, win);
      // percentLine marks the call where the blue window resets, and blueReturn holds that
      // window's return.
      if (p.percentLine) returns.push_back({p.blueReturn, call});
      greenShown |= p.green.drawn;
      blueShown |= p.blue.drawn;
    }
    ASSERT_EQ(returns.size(), c.returns.size()) << c.name;
    for (size_t i = 0; i < returns.size(); ++i) {
      EXPECT_TRUE(Near(returns[i].first, c.returns[i].first) && returns[i].second == c.returns[i].second)
          << c.name << ": " << returns[i].first << " at call " << returns[i].second;
    }
    EXPECT_EQ(testing::Values(greenShown, blueShown), testing::Values(c.greenShown, c.blueShown)) << c.name;
  }
}

// Each window restarts at its own period: green every 300 calls, blue every 100.
TEST(RtpChart, TheGreenAndBlueWindowsRestartEachAtItsOwnPeriod) {
  RtpChart chart;
  // The green point at calls 150 and 350 shows that green resets at call 300 only, not at the blue
  // resets every 100 calls.
  const ChartSetup setup = SetupOf(500, 300, 100);
  const auto win = [](int call) { return call <= 100 ? int64_t{0} : 3000LL * (call - 100); };  // 150% after call 100
  // The same mapping SetupOf gives, turning an expected return into its y.
  const auto y = [](double percent) { return (percent - 55) * 2.5; };
  for (int call = 1; call <= 350; ++call) {
    const ChartPoint p = Call(chart, setup, call, win(call));
    if (call == 150) {  // green since the start: 150000 / 300000; blue since call 100
      EXPECT_TRUE(Near(p.green.toY, y(50))) << p.green.toY;
      EXPECT_TRUE(Near(p.blue.toY, y(150))) << p.blue.toY;
    }
    if (call == 350) {  // green since call 300, its bet less one
      EXPECT_TRUE(Near(p.green.toY, y(150000.0 / 99999 * 100))) << p.green.toY;
    }
  }
}

TEST(RtpChart, TheGreenWindowDividesByItsBetLessOneAnEmptyWindowKeepsItsPoint) {
  RtpChart chart;
  const ChartSetup setup = SetupOf(500, 2, 2);
  Call(chart, setup, 1, 2300);  // 115 percent: y = 150
  // 4600 / 4000 is 115 percent again, so every line ends at y 150, the start of the next segment.
  Call(chart, setup, 2, 4600);  // both windows reset here
  ChartPoint p = chart.Next(setup, 4020, 4619, true);  // green: 19 / 19 = 100 percent, blue: 19 / 20 = 95 percent
  // Blue comes first: 95 percent gives y 100, and green's 100 percent gives 112.5, while red stays
  // cumulative at 4619 / 4020.
  EXPECT_EQ(Drawn(p), (Lines{{true, 150, 100}, {true, 150, 112.5}, {true, 150, (4619.0 / 4020 * 100 - 55) * 2.5}}));

  // A new setup may be passed on any call. With a blue window of one call, a return is given at
  // each call that adds a bet.
  const ChartSetup everyCall = SetupOf(500, 500, 1);
  p = chart.Next(everyCall, 4020, 4619, true);
  EXPECT_TRUE(p.percentLine && Near(p.blueReturn, 95));
  p = chart.Next(everyCall, 4020, 4619, true);  // a free spin: the blue window has no bet
  EXPECT_TRUE(!p.percentLine && !p.blue.drawn);
  p = chart.Next(everyCall, 6020, 5619, true);
  // The window holds 1000 won on 2000 bet, which is 50 percent.
  EXPECT_TRUE(p.percentLine && Near(p.blueReturn, 50));
  EXPECT_EQ(p.blue.fromY, 100) << "the point of the last window with a bet";
}

TEST(RtpChart, APointBeyondThirtyTwoBitsIsDrawnExactlyAndKeptAtTheEdge) {
  // With Min 0 and Step 1 the y value is the percent times 10, so a win of 1e12 on 2000 puts y at
  // 5e11, far beyond int32.
  const ChartSetup setup{500, 0, 1, 0, {0, 500, 100}};
  for (const int64_t win : {int64_t{1'000'000'000'000}, int64_t{-1'000'000'000'000}}) {
    RtpChart chart;
    const double y = static_cast<double>(win) / 2000 * 100 * 10;
    // The end y is the exact double, while the next segment's start is the kept point clamped to
    // the int32 range.
    EXPECT_EQ(chart.Next(setup, 2000, win, true).red.toY, y);
    EXPECT_EQ(chart.Next(setup, 4000, 0, true).red.fromY,
              win > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min());
  }
}

// Boxes read leniently, half to even; the first unusable box is refused.
TEST(RtpChartSetup, ReadingTheSetupBoxes) {
  // Boxes are numbered 0 to 6: X size, Min, Step, Target, red, green and blue. The refusal names
  // the first unusable box, so Step (2) wins over blue in the last case. Red may be 0 but green
  // and blue may not.
  const struct {
    // In the lenient case 12abc reads 12, while abc and an empty box read 0. Also 7.5 rounds to 8,
    // 6.5 to 6, 2.5 to 2, and 1 000 reads 1000.
    const char* name;
    // Target must fit in 16 bits and lie within 3272 of Min. 3272 below Min (-3172 against 100)
    // and 3272 above (-29496 against -32768) are read, while 3273 above (3328 against 55) is
    // refused.
    std::string texts;     // the seven boxes, split at '|'
    int refused;           // -1: none
    // A text quoted as typed loses its leading spaces and is cut after at most 20 bytes without
    // splitting a UTF-8 character. A tab counts as its four-byte escape \x09, and ... follows only
    // a cut. A value that did read, like -0 as 0, is shown as a number.
    std::string expected;  // the values read, or a part of the refusal
  } cases[] = {
      {"lenient", "12abc|abc|7.5|6.5||1 000|2.5", -1, "12 0 8 6 0 1000 2"},
      {"limits", "32747|-32768|-1|-29496|-2147483648|-2147483648|2147483647", -1,
       "32747 -32768 -1 -29496 -2147483648 -2147483648 2147483647"},
      {"no steps", "0|55|4|95|0|500|100", 0, "X size"},
      {"negative steps", "-5|55|4|95|0|500|100", 0,
       "Chart Setup: the X size box must hold a whole number from 1 to 32747, but it reads -5. "
       "The chart keeps its last setup."},
      // Digits from 1e15 on would show an exponent: the text typed is quoted instead, cut after 20 bytes.
      {"steps of 1e15", "1000000000000000|55|4|95|0|500|100", 0,
       "Chart Setup: the X size box must hold a whole number from 1 to 32747, but it reads \"1000000000000000\". "
       "The chart keeps its last setup."},
      {"steps of twenty characters", "99999999999999999999|55|4|95|0|500|100", 0,
       "but it reads \"99999999999999999999\". The chart"},
      {"steps far below every limit", "-99999999999999999999|55|4|95|0|500|100", 0,
       "but it reads \"-9999999999999999999...\". The chart"},
      {"blue beyond every number", "500|55|4|95|0|500|1e999", 6,
       "Chart Setup: the blue Line counter reset box must hold a whole number from -2147483648 to 2147483647 "
       "other than 0, but it reads \"1e999\". The chart keeps its last setup."},
      {"chart wider than 16 bits", "32748|55|4|95|0|500|100", 0, "X size"},
      {"min beyond 16 bits", "500|40000|4|95|0|500|100", 1, "Min"},
      {"zero step", "500|55|0.4|95|0|500|100", 2, "Step"},
      {"minus zero step", "500|55|-0|95|0|500|100", 2,
       "Chart Setup: the Step box must hold a whole number from -32768 to 32767 other than 0, but it reads 0. "
       "The chart keeps its last setup."},
      {"band beyond 16 bits", "500|55|4|3328|0|500|100", 3, "Target"},
      {"target as far below min as it may be", "500|100|4|-3172|0|500|100", -1, "500 100 4 -3172 0 500 100"},
      {"target beyond 16 bits, near min", "500|32000|4|33000|0|500|100", 3,
       "Chart Setup: the Target box must hold a whole number from -32768 to 32767, but it reads 33000. "
       "The chart keeps its last setup."},
      {"red beyond 32 bits", "500|55|4|95|3000000000|500|100", 4, "red"},
      {"red beyond every number", std::string("500|55|4|95|  ").append(5000, '9') + "|500|100", 4,
       "Chart Setup: the red Line counter reset box must hold a whole number from -2147483648 to 2147483647, "
       "but it reads \"99999999999999999999...\". The chart keeps its last setup."},
      {"empty green window", "500|55|4|95|0|0|100", 5, "green"},
      {"empty blue window", "500|55|4|95|0|500|abc", 6, "blue"},
      {"blue beyond every number, cut between characters", "500|55|4|95|0|500|1e999 €€€€€€€", 6,
       "but it reads \"1e999 €€€€...\". The"},
      {"blue beyond every number, cut before a four-byte character", "500|55|4|95|0|500|1e999𝄞𝄞𝄞𝄞", 6,
       "but it reads \"1e999𝄞𝄞𝄞...\". The"},
      {"blue beyond every number, cut between escapes", "500|55|4|95|0|500|1e999\t\t\t\t", 6,
       "but it reads \"1e999\\x09\\x09\\x09...\". The"},
      {"first box first", "500|55|0|95|0|500|abc", 2, "Step"}};
  for (const auto& c : cases) {
    SetupTexts boxes;
    size_t start = 0;
    for (std::string& box : boxes) {
      // Each box takes the text up to the next '|'; for the last box find gives npos, which is
      // clamped to the text's size.
      const size_t end = std::min(c.texts.find('|', start), c.texts.size());
      box = c.texts.substr(start, end - start);
      start = end + 1;
    }
    const SetupReading reading = ReadSetupTexts(boxes);
    // -1 in the expected column stands for no refusal.
    EXPECT_EQ(reading.refusal ? reading.refusal->box : -1, c.refused) << c.name;
    const ChartSetup& s = reading.setup;
    std::string read = std::to_string(s.XSizeSteps) + " " + std::to_string(s.MinPercent) + " " +
                       std::to_string(s.StepPercent) + " " + std::to_string(s.TargetPercent);
    for (int32_t length : s.CounterReset) read.append(" ").append(std::to_string(length));
    const std::string message = reading.refusal ? reading.refusal->message : read;
    // A refusal needs only to contain the expected text, while values that were read must match in
    // full.
    EXPECT_TRUE(reading.refusal ? message.find(c.expected) != std::string::npos : read == c.expected)
        << c.name << ": " << message;
  }
}

TEST(RtpChartSummary, SnapshotKeepsThePatternBlanksTheSweepTrimsThem) {
  GameState s;
  // A fresh GameState yields the pattern with blank number fields and n/a for the return.
  EXPECT_EQ(SnapshotSummary(s), "Games played =" + std::string(9, ' ') + " /    = n/a");
  s.Games = 49900;
  s.TotalWin = 949328;
  s.TotalBet = 998000;
  // Counts are grouped in threes with spaces and padded to fixed widths, and 949328 / 998000 gives
  // 95.123 percent to three places.
  EXPECT_EQ(SnapshotSummary(s), "Games played = 49 900      949 328 /  998 000 = 95.123%");
  // The sweep text drops the padding and puts the percent first.
  EXPECT_EQ(SweepSummary(s), "Games = 49 900    95.123% = 949 328 / 998 000");
  // The file name carries the game count without grouping.
  EXPECT_EQ(SweepBitmapName(s), "Test 49900.bmp");
}

}  // namespace
}  // namespace tamberlo::chart
