#include "rtp_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "text_format.h"

namespace tamberlo::chart {
namespace {

constexpr double kInt16Min = std::numeric_limits<int16_t>::min();
constexpr double kInt16Max = std::numeric_limits<int16_t>::max();
constexpr double kInt32Max = std::numeric_limits<int32_t>::max();
// The chart is XSizeSteps + 20 units wide, and that sum stays a 16-bit number.
constexpr double kMaxSteps = kInt16Max - 20;
// The band's edges, (Target - Min +/- 4) * 10, stay 16-bit numbers.
constexpr double kMaxTargetDistance = 3272;

const char* const kBoxNames[kSetupBoxes] = {
    "X size", "Min", "Step", "Target",
    "red Line counter reset", "green Line counter reset", "blue Line counter reset"};

std::string Shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// A box's value in plain digits: a zero without its sign, and a value that
// would show as "inf" or with an exponent as the text typed, quoted, cut short.
std::string ShownRead(double read, const std::string& typed) {
  if (std::fabs(read) < 1e15) return Shown(read == 0 ? 0.0 : read);
  constexpr size_t kShownBytes = 20;
  return Quoted(Trim(typed), kShownBytes);
}

SetupRefusal Refuse(int box, const std::string& expected, double read, const std::string& typed) {
  return {box, std::string("Chart Setup: the ") + kBoxNames[box] + " box must hold " + expected +
                   ", but it reads " + ShownRead(read, typed) + ". The chart keeps its last setup."};
}

std::string Range(double low, double high) {
  return "a whole number from " + Shown(low) + " to " + Shown(high);
}

}  // namespace

SetupReading ReadSetupTexts(const SetupTexts& texts) {
  double v[kSetupBoxes];
  for (int i = 0; i < kSetupBoxes; ++i) v[i] = RoundHalfEven(ReadLenient(texts[i]));

  SetupReading reading;
  auto check = [&](int box, bool ok, const std::string& expected) {
    if (!ok && !reading.refusal) reading.refusal = Refuse(box, expected, v[box], texts[box]);
  };
  auto within = [](double value, double low, double high) { return value >= low && value <= high; };

  check(0, within(v[0], 1, kMaxSteps), Range(1, kMaxSteps));
  check(1, within(v[1], kInt16Min, kInt16Max), Range(kInt16Min, kInt16Max));
  check(2, within(v[2], kInt16Min, kInt16Max) && v[2] != 0,
        Range(kInt16Min, kInt16Max) + " other than 0");
  const bool minOk = within(v[1], kInt16Min, kInt16Max);
  check(3, within(v[3], kInt16Min, kInt16Max), Range(kInt16Min, kInt16Max));
  check(3, !minOk || within(v[3] - v[1], -kMaxTargetDistance, kMaxTargetDistance),
        "a number no more than " + Shown(kMaxTargetDistance) + " away from Min");
  check(4, within(v[4], -kInt32Max - 1, kInt32Max), Range(-kInt32Max - 1, kInt32Max));
  // A negative length still divides the call count: a window of as many calls, without the sign.
  for (int box : {5, 6}) {
    check(box, within(v[box], -kInt32Max - 1, kInt32Max) && v[box] != 0,
          Range(-kInt32Max - 1, kInt32Max) + " other than 0");
  }
  if (reading.refusal) return reading;

  ChartSetup& s = reading.setup;
  s.XSizeSteps = static_cast<int16_t>(v[0]);
  s.MinPercent = static_cast<int16_t>(v[1]);
  s.StepPercent = static_cast<int16_t>(v[2]);
  s.TargetPercent = static_cast<int16_t>(v[3]);
  for (int i = 0; i < 3; ++i) s.CounterReset[i] = static_cast<int32_t>(v[4 + i]);
  return reading;
}

namespace {

// Only absurd set-ups put a point beyond 32 bits; it is kept at the edge.
int32_t StoredY(double y) {
  constexpr double low = std::numeric_limits<int32_t>::min();
  constexpr double high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(RoundHalfEven(std::clamp(y, low, high)));
}

double ReturnPercent(int64_t win, int64_t bet) {
  return static_cast<double>(win) / static_cast<double>(bet) * 100;
}

// A window without a bet has no return: its line keeps its last point.
LineSegment Advance(const ChartSetup& setup, int64_t win, int64_t bet, int32_t& lastY, bool shown) {
  LineSegment segment;
  if (bet == 0) return segment;
  segment.drawn = shown;
  segment.fromY = lastY;
  segment.toY = (ReturnPercent(win, bet) - setup.MinPercent) * 10 / setup.StepPercent;
  lastY = StoredY(segment.toY);
  return segment;
}

}  // namespace

ChartPoint RtpChart::Next(const ChartSetup& setup, int64_t totalBet, int64_t totalWin, bool charted) {
  const int64_t n = ++ChartCallCount;
  ChartPoint point;
  if (!charted) return point;
  point.charted = true;

  const int steps = setup.XSizeSteps;
  point.sweepEnd = (n + 1) % steps == 0;
  const int16_t x = static_cast<int16_t>(n % steps);
  point.sweepStart = x == 0;
  if (point.sweepStart) LastX = 0;

  point.fromX = LastX + 10;
  point.toX = x + 10;
  point.blue = Advance(setup, totalWin - WinBaseBlue, totalBet - BetBaseBlue, LastYBlue,
                       setup.CounterReset[2] != 1);
  point.green = Advance(setup, totalWin - WinBaseGreen, totalBet - BetBaseGreen, LastYGreen,
                        setup.CounterReset[1] != 1);
  point.red = Advance(setup, totalWin, totalBet, LastYRed, true);
  LastX = x;

  if (n % setup.CounterReset[1] == 0) {
    BetBaseGreen = totalBet + 1;
    WinBaseGreen = totalWin;
  }
  if (n % setup.CounterReset[2] == 0) {
    if (totalBet != BetBaseBlue) {
      point.percentLine = true;
      point.blueReturn = ReturnPercent(totalWin - WinBaseBlue, totalBet - BetBaseBlue);
    }
    BetBaseBlue = totalBet;
    WinBaseBlue = totalWin;
  }
  return point;
}

}  // namespace tamberlo::chart
