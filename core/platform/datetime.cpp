/*
 * Converts between calendar fields, their XML text forms and a day count held as a double. Dates
 * pass through an integer count of days from 1970, shifted by kEpochOffset, while times pass
 * through whole milliseconds of the day. The encoders reject fields out of range, whereas the
 * decoders map an unusable number to day 0, so formatting always has a real date to work with.
 * Now() builds its value with the same encoders unless a replacement clock is installed.
 */
#include "core/platform/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace dravelin {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last in
  // the year. 30 Dec 1899 then has yoe 299, doy 304 and doe 109511, giving -25569.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

DateParts CivilFromDays(int64_t z) {
  // Undoes DaysFromCivil step by step: -25569 becomes 693899, era 4 and doe 109511, then yoe 299,
  // doy 304 and mp 9, which is 30 December 1899.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  DateParts p;
  p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  p.year = static_cast<int>(yoe + era * 400 + (p.month <= 2));
  return p;
}

// Day 0 of the file format, 30 Dec 1899, counted from 1970-01-01.
const int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads up to max_digits decimal digits (at least one) starting at pos.
bool ReadNumber(std::string_view s, size_t& pos, size_t max_digits, int& out) {
  size_t n = 0;
  out = 0;
  // The digit limit keeps out from overflowing and leaves an extra digit unread, so the caller's
  // separator or end check rejects it.
  while (pos < s.size() && n < max_digits && s[pos] >= '0' && s[pos] <= '9') {
    out = out * 10 + (s[pos++] - '0');
    ++n;
  }
  return n > 0;
}

// Holds the replacement clock; an empty function means system time.
std::function<TDateTime()>& Clock() {
  static std::function<TDateTime()> clock;
  return clock;
}

// A stored value outside the years 1 to 9999 (or no number at all) reads as day 0: a damaged file
// must not be able to make date arithmetic overflow.
TDateTime InCalendar(TDateTime value) {
  return std::isfinite(value) && value > -693594.0 && value < 2958466.0 ? value : 0.0;
}

// Milliseconds of the day of a date-time, from its fraction.
int64_t MillisOfDay(TDateTime value) {
  value = InCalendar(value);
  const double frac = std::fabs(value - std::trunc(value));
  auto ms = static_cast<int64_t>(std::llround(frac * 86400000.0));
  // Rounding can reach a full day just before midnight; the cap keeps the time at 23:59:59.999
  // instead of hour 24.
  return ms >= 86400000 ? 86399999 : ms;
}

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  // The month is checked before DaysInMonth uses it as an array index. On false, out keeps its old
  // value.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return false;
  out = static_cast<TDateTime>(DaysFromCivil(year, month, day) - kEpochOffset);
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    return false;
  out = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
  return true;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  // Expects a whole-day date. Day -1 at 06:00 is -1 - 0.25 = -1.25, and DecodeTime gets 06:00 back
  // from the absolute fraction.
  return date < 0 ? date - time : date + time;
}

DateParts DecodeDate(TDateTime value) {
  // Truncation goes toward zero, so -1.25 belongs to day -1, 29 Dec 1899; rounding down would give
  // the day before.
  return CivilFromDays(static_cast<int64_t>(std::trunc(InCalendar(value))) + kEpochOffset);
}

TimeParts DecodeTime(TDateTime value) {
  int64_t ms = MillisOfDay(value);
  TimeParts t;
  t.millisecond = static_cast<int>(ms % 1000);
  ms /= 1000;
  t.second = static_cast<int>(ms % 60);
  ms /= 60;
  t.minute = static_cast<int>(ms % 60);
  t.hour = static_cast<int>(ms / 60);
  return t;
}

std::string FormatXmlDate(TDateTime value) {
  const DateParts d = DecodeDate(value);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d", d.month, d.day, d.year);
  return buf;
}

// Milliseconds are dropped, not rounded, so a value written and parsed again can be up to 999 ms
// earlier.
std::string FormatXmlTime(TDateTime value) {
  const TimeParts t = DecodeTime(value);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t.hour, t.minute, t.second);
  return buf;
}

bool TryParseXmlDate(std::string_view text, TDateTime& out) {
  size_t pos = 0;
  int m = 0, d = 0, y = 0;
  if (!ReadNumber(text, pos, 2, m) || pos >= text.size() || text[pos++] != '/') return false;
  if (!ReadNumber(text, pos, 2, d) || pos >= text.size() || text[pos++] != '/') return false;
  // The year must end the text, so trailing characters make the parse fail.
  if (!ReadNumber(text, pos, 4, y) || pos != text.size()) return false;
  return TryEncodeDate(y, m, d, out);
}

bool TryParseXmlTime(std::string_view text, TDateTime& out) {
  size_t pos = 0;
  int h = 0, n = 0, s = 0;
  if (!ReadNumber(text, pos, 2, h) || pos >= text.size() || text[pos++] != ':') return false;
  if (!ReadNumber(text, pos, 2, n)) return false;
  // Seconds may be missing and then stay 0, but a colon after the minutes must be followed by
  // them.
  if (pos < text.size()) {
    if (text[pos++] != ':' || !ReadNumber(text, pos, 2, s) || pos != text.size()) return false;
  }
  return TryEncodeTime(h, n, s, 0, out);
}

TDateTime Now() {
  if (Clock()) return Clock()();
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  TDateTime date = 0, time = 0;
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
  // A leap second arrives as 60, which TryEncodeTime would reject, leaving the time at midnight;
  // it is stored as 59.
  TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec == 60 ? 59 : local.tm_sec,
                static_cast<int>(ms.count()), time);
  return ComposeDateTime(date, time);
}

void SetClock(std::function<TDateTime()> clock) { Clock() = std::move(clock); }

}  // namespace dravelin
