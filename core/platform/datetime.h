// Date-times as the model files store them: days since 30 December 1899, the time of day as the
// fraction (before that day the fraction counts backwards, so -1.25 is 29 Dec 1899 06:00).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dravelin {

using TDateTime = double;

struct DateParts {
  int year = 1899, month = 12, day = 30;
};
struct TimeParts {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Days since 30 Dec 1899 of a calendar date; false when the date does not exist (13/45/2000).
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
// The fraction of a day of a time of day; false when a field is out of range.
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out);
// Date plus time, with the fraction counted backwards before day 0.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

// The file forms "M/d/yyyy" and "h:nn:ss", whatever the user's locale.
std::string FormatXmlDate(TDateTime value);
std::string FormatXmlTime(TDateTime value);
// Reads "M/d/yyyy" (1 or 2 digits for month and day, 1 to 4 for the year); false on anything else.
bool TryParseXmlDate(std::string_view text, TDateTime& out);
// Reads "h:nn:ss" or "h:nn" (hours 0-23); false on anything else.
bool TryParseXmlTime(std::string_view text, TDateTime& out);

// The current local date and time; tests may replace the clock.
TDateTime Now();
// Replaces the clock Now() reads; an empty function restores the system clock.
void SetClock(std::function<TDateTime()> clock);

}  // namespace dravelin
