/*
 * Checks how dates and times map to a TDateTime, a day count whose fraction is the time of day.
 * The tests encode calendar dates, then take text through parsing, composing and formatting and
 * expect the same text back. Malformed text has to be refused, numbers outside the calendar still
 * have to format, and the clock behind Now() can be swapped.
 */
#include "core/platform/datetime.h"

#include <gtest/gtest.h>

#include <limits>

namespace dravelin {
namespace {

TEST(DateTime, DaysCountFrom30December1899) {
  // Starting at -1 keeps a call that leaves d unwritten from passing as day 0.
  TDateTime d = -1;
  ASSERT_TRUE(TryEncodeDate(1899, 12, 30, d));
  EXPECT_EQ(d, 0);
  ASSERT_TRUE(TryEncodeDate(2000, 1, 1, d));
  EXPECT_EQ(d, 36526);
  ASSERT_TRUE(TryEncodeDate(1899, 12, 29, d));
  EXPECT_EQ(d, -1);
  EXPECT_FALSE(TryEncodeDate(2001, 2, 29, d));
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, d));
}

TEST(DateTime, FileFormsRoundTrip) {
  TDateTime date = 0, time = 0;
  ASSERT_TRUE(TryParseXmlDate("3/7/2024", date));
  ASSERT_TRUE(TryParseXmlTime("9:05:07", time));
  const TDateTime v = ComposeDateTime(date, time);
  EXPECT_EQ(FormatXmlDate(v), "3/7/2024");
  EXPECT_EQ(FormatXmlTime(v), "9:05:07");
  // before day 0 the fraction counts backwards
  const TDateTime before = ComposeDateTime(-1, 0.25);
  // Day -1 with a quarter day composes to -1.25, which reads as 6:00 on 12/29, not as 18:00 on
  // 12/28.
  EXPECT_EQ(FormatXmlDate(before), "12/29/1899");
  EXPECT_EQ(FormatXmlTime(before), "6:00:00");
}

TEST(DateTime, ParsingRejectsBadText) {
  TDateTime v = 0;
  for (const char* bad : {"13/45/2000", "2/30/2001", "1/1/", "1-1-2000", "1/1/20000", ""})
    EXPECT_FALSE(TryParseXmlDate(bad, v)) << bad;
  for (const char* bad : {"24:00:00", "1:60:00", "1:00:", "x", ""})
    EXPECT_FALSE(TryParseXmlTime(bad, v)) << bad;
  EXPECT_TRUE(TryParseXmlTime("23:59", v));
}

TEST(DateTime, ClockCanBeReplaced) {
  SetClock([] { return 42.5; });
  EXPECT_EQ(Now(), 42.5);
  // A null clock brings the real one back, so the fixed 42.5 does not outlive this test; day 40000
  // falls in 2009.
  SetClock(nullptr);
  EXPECT_GT(Now(), 40000);
}

}  // namespace
}  // namespace dravelin

namespace dravelin {
namespace {

TEST(DateTime, ValuesBeyondTheCalendarReadAsDayZero) {
  for (double bad : {-7.7e24, 1e300, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(FormatXmlDate(bad), "12/30/1899") << bad;
    EXPECT_EQ(FormatXmlTime(bad), "0:00:00") << bad;
  }
}

}  // namespace
}  // namespace dravelin
