/*
 * Formats and reads numbers as text. FormatPattern writes integers and doubles through patterns
 * whose '#' and '0' are digit places, with '.', '%' and any other character taken literally.
 * Doubles are first rounded by RoundedDigits, which rounds half up on a 15-significant-digit
 * decimal form, and WriteWithPattern then lays the digits into the pattern. PlainText gives plain
 * integers and the shortest float text that reads back the same, Quoted shows user text escaped
 * and cut to a byte budget, and ScanNumber, Value and ReadLenient read numbers leniently.
 */
#include "text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace tamberlo {

namespace {

bool IsPlace(char c) { return c == '#' || c == '0'; }

// Digits of a non-negative magnitude, most significant first; 0 has no digits.
size_t MagnitudeDigits(uint64_t magnitude, char* out) {
  char reversed[20];
  size_t n = 0;
  while (magnitude != 0) {
    reversed[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  for (size_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  return n;
}

uint64_t Magnitude(int64_t value) {
  // Negating in uint64_t keeps INT64_MIN valid: its magnitude 2^63 has no int64_t form.
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Writes a number given as its integer digits (no leading zeros; empty for
// a zero integer part) and exactly as many fraction digits as the pattern
// has decimal places.
std::string WriteWithPattern(std::string_view intDigits, std::string_view fracDigits,
                             bool negative, std::string_view pattern) {
  const size_t point = pattern.find('.');
  const std::string_view intSection = pattern.substr(0, point);
  const std::string_view fracSection =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point);

  if (negative) {
    // A value that rounded to all zeros loses its sign, so -0.0001 with "0.000" reads "0.000".
    const bool allZero =
        std::all_of(intDigits.begin(), intDigits.end(), [](char c) { return c == '0'; }) &&
        std::all_of(fracDigits.begin(), fracDigits.end(), [](char c) { return c == '0'; });
    negative = !allZero;
  }

  // The leftmost digit place takes every digit the other places cannot hold: 12345 through "##0"
  // still writes 12345.
  size_t leftmostPlace = intSection.size();
  for (size_t i = 0; i < intSection.size(); ++i) {
    if (IsPlace(intSection[i])) {
      leftmostPlace = i;
      break;
    }
  }

  // The integer section is filled from the right, so it is built reversed.
  std::string out;
  out.reserve(pattern.size() + intDigits.size() + 2);
  size_t remaining = intDigits.size();
  size_t signAt = 0;  // reversed position just left of the leftmost digit written
  // Literal characters are copied wherever they stand, a '0' place with no digit left writes 0,
  // and a '#' place with none writes nothing.
  for (size_t i = intSection.size(); i-- > 0;) {
    const char c = intSection[i];
    if (!IsPlace(c)) {
      out.push_back(c);
      continue;
    }
    if (remaining > 0) {
      if (i == leftmostPlace) {
        while (remaining > 0) out.push_back(intDigits[--remaining]);
      } else {
        out.push_back(intDigits[--remaining]);
      }
      signAt = out.size();
    } else if (c == '0') {
      out.push_back('0');
      signAt = out.size();
    }
  }
  // signAt puts '-' right before the leftmost digit, after leading literals: -0.5 through "###
  // ##0.000%" gives " -50.000%".
  if (negative) out.insert(out.begin() + static_cast<std::ptrdiff_t>(signAt), '-');
  std::reverse(out.begin(), out.end());

  size_t frac = 0;
  for (const char c : fracSection) {
    if (!IsPlace(c)) {
      out.push_back(c);
      continue;
    }
    // fracDigits holds exactly one digit per place, so each place takes the next one.
    out.push_back(fracDigits[frac++]);
  }
  return out;
}

size_t DecimalPlaces(std::string_view pattern) {
  const size_t point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  // Only places right of the first '.' count: "0.0000%" has 4.
  return static_cast<size_t>(
      std::count_if(pattern.begin() + static_cast<std::ptrdiff_t>(point), pattern.end(), IsPlace));
}

bool IsPercent(std::string_view pattern) { return pattern.find('%') != std::string_view::npos; }

// Significant digits and decimal exponent of a finite non-zero value, as
// written by to_chars in scientific form with `precision` + 1 digits.
struct Scientific {
  char digits[20];
  int count = 0;
  int exponent = 0;
};

Scientific ToScientific(double magnitude, int precision) {
  char buf[64];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision);
  Scientific s;
  const char* p = buf;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p != '.') s.digits[s.count++] = *p;
  }
  // from_chars takes no '+' sign, so it is stepped over; to_chars writes one on a non-negative
  // exponent, as in "e+02".
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, s.exponent);
  return s;
}

}  // namespace

std::string FormatPattern(int64_t value, std::string_view pattern) {
  char digits[24];
  size_t n = MagnitudeDigits(Magnitude(value), digits);
  // A percent multiplies by 100 by appending two zero digits; zero has no digits and stays empty.
  if (IsPercent(pattern) && n > 0) {
    digits[n++] = '0';
    digits[n++] = '0';
  }
  char zeros[32];
  const size_t places = std::min(DecimalPlaces(pattern), sizeof zeros);
  std::fill(zeros, zeros + places, '0');
  return WriteWithPattern(std::string_view(digits, n), std::string_view(zeros, places), value < 0,
                          pattern);
}

std::string FormatPattern(double value, std::string_view pattern) {
  // The scaling for '%' comes before the NaN and infinity checks, so an overflowing product shows
  // as Inf.
  if (IsPercent(pattern)) value *= 100.0;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  const int places = static_cast<int>(DecimalPlaces(pattern));
  char digits[kMaxRoundedDigits];
  const int intCount = RoundedDigits(std::fabs(value), places, digits);
  return WriteWithPattern(std::string_view(digits, static_cast<size_t>(intCount)),
                          std::string_view(digits + intCount, static_cast<size_t>(places)), value < 0,
                          pattern);
}

// Writes the integer digits without leading zeros, then exactly `places` fraction digits, and
// returns the integer digit count; 0 writes only `places` zeros and returns 0.
int RoundedDigits(double magnitude, int places, char* digits) {
  // Significant digits with the decimal point after `pointPos` of them; a
  // value below 1 is led by the zeros between the point and its first digit.
  char all[kMaxRoundedDigits] = {};
  int count = 0;
  int pointPos = 0;
  if (magnitude != 0.0) {
    // Fifteen significant digits, so the decimal rounding below works on them rather than on the
    // binary value: 2.675 reads as 2.67500000000000 and rounds to 2.68 at two places.
    const Scientific s = ToScientific(magnitude, 14);
    pointPos = s.exponent + 1;
    if (pointPos < 0) {
      // Example: 0.00123 has exponent -3, so pointPos -2 becomes two leading zeros and pointPos 0.
      std::fill(all, all - pointPos, '0');
      count = -pointPos;
      pointPos = 0;
    }
    std::copy(s.digits, s.digits + s.count, all + count);
    count += s.count;
  }
  const int kept = pointPos + places;
  if (count > kept) {
    // A half rounds up, away from zero, since the caller handles the sign.
    const bool up = all[kept] >= '5';
    count = kept;
    if (up) {
      int i = kept;
      while (i > 0 && all[i - 1] == '9') all[--i] = '0';
      // Every kept digit was 9: the carry adds a digit in front, so 9.96 at one place becomes 10.0
      // and 0.7 at none becomes 1.
      if (i == 0) {
        std::copy_backward(all, all + kept, all + kept + 1);
        all[0] = '1';
        ++pointPos;
        ++count;
      } else {
        ++all[i - 1];
      }
    }
  }
  // Zeros pad when the places reach past the 15 significant digits, as with 1e20 written with no
  // decimals.
  std::fill(all + count, all + pointPos + places, '0');

  int first = 0;
  while (first < pointPos && all[first] == '0') ++first;
  std::copy(all + first, all + pointPos + places, digits);
  return pointPos - first;
}

std::string RightAlign(std::string_view text, int width) {
  std::string out;
  // Text as long as the width or longer is returned whole.
  if (static_cast<int>(text.size()) < width) out.assign(static_cast<size_t>(width) - text.size(), ' ');
  out.append(text);
  return out;
}

std::string Trim(std::string_view text) {
  // Only spaces are trimmed; tabs stay.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The length of the well-formed UTF-8 character of two to four bytes that
// begins at `at`, or 0 when none begins there.
size_t Utf8Length(std::string_view text, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  }
  // A character cut off by the end of the text counts as none.
  if (length == 0 || text.size() - at < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[at + i]);
    // Only the second byte has the narrowed range; later bytes take any continuation byte
    // 0x80..0xBF.
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

}  // namespace

// `most` bounds the bytes shown between the quotes, a control byte counting 4 for its \xHH form; a
// cut text ends in ... before the closing quote.
std::string Quoted(std::string_view text, size_t most) {
  constexpr size_t kEscapeBytes = 4;  // "\xHH"
  size_t kept = 0;
  size_t shown = 0;
  for (; kept < text.size(); ++kept) {
    const size_t bytes = IsControl(static_cast<unsigned char>(text[kept])) ? kEscapeBytes : 1;
    if (shown + bytes > most) break;
    shown += bytes;
  }
  const bool cut = kept < text.size();
  // A byte from 0x80 up may be single-byte text: step back only over a UTF-8
  // character that the cut splits.
  for (size_t back = 1; cut && back <= 3 && back <= kept; ++back) {
    // Example: "é" is C3 A9; a cut after C3 finds, one byte back, a two-byte character, so C3 is
    // dropped too.
    if (Utf8Length(text, kept - back) > back) {
      kept -= back;
      break;
    }
  }
  std::string quoted;
  quoted.reserve(shown + 5);
  quoted.push_back('"');
  for (const char c : text.substr(0, kept)) {
    if (IsControl(static_cast<unsigned char>(c))) {
      constexpr char kHex[] = "0123456789ABCDEF";
      const unsigned char byte = static_cast<unsigned char>(c);
      quoted.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
    } else {
      quoted.push_back(c);
    }
  }
  quoted.append(cut ? "...\"" : "\"");
  return quoted;
}

std::string PlainText(int64_t value) {
  char buf[24];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::string PlainText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0.0f) return "0";
  const double magnitude = std::fabs(static_cast<double>(value));

  // The fewest significant digits (up to 7) that read back as the same float.
  Scientific s;
  // Precision 0 to 6 tries 1 to 7 significant digits, and 0.1f matches at one digit; with no match
  // the 7-digit form stays.
  for (int precision = 0; precision < 7; ++precision) {
    s = ToScientific(magnitude, precision);
    char text[40];
    char* p = text;
    *p++ = s.digits[0];
    *p++ = '.';
    p = std::copy(s.digits + 1, s.digits + s.count, p);
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, s.exponent).ptr;
    float back = 0.0f;
    std::from_chars(text, p, back);
    if (back == std::fabs(value)) break;
  }
  while (s.count > 1 && s.digits[s.count - 1] == '0') --s.count;

  std::string out;
  if (value < 0) out.push_back('-');
  const std::string_view digits(s.digits, static_cast<size_t>(s.count));
  // Exponents of 7 or more or below -4 use E notation with at least two exponent digits, as
  // 1.5E+07; the rest are written out, as 123.25 or 0.001.
  if (s.exponent >= 7 || s.exponent < -4) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits.substr(1));
    }
    out.append(s.exponent < 0 ? "E-" : "E+");
    const int e = std::abs(s.exponent);
    if (e < 10) out.push_back('0');
    out.append(PlainText(static_cast<int64_t>(e)));
  } else if (s.exponent >= 0) {
    const size_t intCount = static_cast<size_t>(s.exponent) + 1;
    if (digits.size() <= intCount) {
      out.append(digits);
      out.append(intCount - digits.size(), '0');
    } else {
      out.append(digits.substr(0, intCount));
      out.push_back('.');
      out.append(digits.substr(intCount));
    }
  } else {
    out.append("0.");
    out.append(static_cast<size_t>(-s.exponent - 1), '0');
    out.append(digits);
  }
  return out;
}

namespace {
std::string LedByBlank(bool negative, std::string plain) {
  // A non-negative value is led by a blank where a minus would stand.
  if (!negative) plain.insert(plain.begin(), ' ');
  return plain;
}
}  // namespace

std::string BlankLed(int64_t value) { return LedByBlank(value < 0, PlainText(value)); }

std::string BlankLed(float value) { return LedByBlank(value < 0.0f, PlainText(value)); }

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

NumberText ScanNumber(std::string_view text, bool blanksInside, bool exponents) {
  NumberText number;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  auto takeDigits = [&] {
    size_t taken = 0;
    // With blanksInside, blanks before and between digits are skipped, so " 1 000" reads 1000, and
    // the length takes in trailing blanks.
    if (blanksInside) skipBlanks();
    for (; i < text.size() && IsDigit(text[i]); ++taken) {
      number.digits.push_back(text[i++]);
      if (blanksInside) skipBlanks();
    }
    return taken;
  };

  skipBlanks();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    number.negative = text[i++] == '-';
  }
  size_t mantissaDigits = takeDigits();
  if (i < text.size() && text[i] == '.') {
    number.digits.push_back(text[i++]);
    mantissaDigits += takeDigits();
  }
  // Text with no digit before or after the point, such as "." or "-", is no number: length 0.
  if (mantissaDigits == 0) return {};
  if (exponents && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const size_t mark = i;
    const size_t digitsMark = number.digits.size();
    number.digits.push_back('e');
    ++i;
    if (blanksInside) skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.digits.push_back(text[i++]);
    // An 'e' without exponent digits is not part of the number: "12e" reads 12 with length 2.
    if (takeDigits() == 0) {
      i = mark;
      number.digits.resize(digitsMark);
    }
  }
  number.length = i;
  return number;
}

double NumberText::Value() const {
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Either far too large or far too small: tell them apart by the exponent sign.
    const size_t e = digits.find('e');
    // Example: "1e999" reads as infinity and "1e-999" as 0.
    const bool tiny = e != std::string::npos && e + 1 < digits.size() && digits[e + 1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

bool IsWholeText(std::string_view text, const NumberText& number) {
  // Whole only when a number was found and everything after it is a blank or tab.
  return number.length > 0 &&
         std::all_of(text.begin() + static_cast<std::ptrdiff_t>(number.length), text.end(), IsBlank);
}

double ReadLenient(std::string_view text) {
  const NumberText number = ScanNumber(text, true, true);
  // Text holding no number reads as 0.
  return number.length == 0 ? 0.0 : number.Value();
}

// The current rounding mode, round to nearest, takes a half to the even neighbour.
double RoundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace tamberlo
