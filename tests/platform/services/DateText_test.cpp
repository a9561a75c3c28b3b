// Dates as text: patterns both ways, HTTP Date headers, and malformed input.

#include <gtest/gtest.h>

#include "platform/services/DateText.h"

namespace kalameh::test {
namespace {

using namespace std::chrono;
using platform::DateText;
using platform::LocalTime;
using platform::UtcTime;

// Starts at midnight of the given day and adds the time parts, so an hour of 24 would carry into
// the next day instead of failing. The result is a wall-clock time tied to no zone. A row may add
// a finer unit on top, as the milliseconds row below does.
LocalTime Local(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  return LocalTime{local_days{year{y} / mo / d}} + hours{h} + minutes{mi} + seconds{s};
}

// The same sum on the system clock's timeline, giving an instant rather than a wall-clock time.
// The two helpers return different types, so a local time can't be compared with an instant by
// mistake.
UtcTime Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  return UtcTime{sys_days{year{y} / mo / d}} + hours{h} + minutes{mi} + seconds{s};
}

// Case tells the tokens apart: in the third row MM gives the month 03 and mm the minute 06.
TEST(DateTextTest, FormatsEachTokenZeroPaddedAndCopiesEverythingElse) {
  struct Case {
    LocalTime t;
    const char* pattern;
    const char* text;
  };
  // The 999 milliseconds are cut off, not rounded up, so 05:06:07.999 still prints 07. Year 987 is
  // padded to four digits, and an empty pattern gives empty text.
  const Case cases[] = {
      {Local(2026, 12, 22), "yyyyMMdd", "20261222"},
      {Local(2027, 1, 5), "yyyy-MM-dd", "2027-01-05"},
      {Local(2026, 3, 4, 5, 6, 7) + milliseconds{999}, "yyyy-MM-dd HH:mm:ss", "2026-03-04 05:06:07"},
      {Local(987, 6, 1), "dd/MM/yyyy", "01/06/0987"},
      {Local(2026, 1, 1), "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DateText::Format(c.t, c.pattern), c.text) << c.pattern;
}

// A field the pattern doesn't name takes the first value it can have: "at 07:45" becomes 07:45 on
// 1 January of year 1. Letters that are not tokens, such as "at", must match the text as they
// stand.
TEST(DateTextTest, ExactParsingReadsEachTokenAndLeavesMissingFieldsAtTheirFirstValue) {
  struct Case {
    const char* text;
    const char* pattern;
    LocalTime t;
  };
  const Case cases[] = {
      {"20261222", "yyyyMMdd", Local(2026, 12, 22)},
      {"2024-02-29", "yyyy-MM-dd", Local(2024, 2, 29)},
      {"2026-12-22 20:29:05", "yyyy-MM-dd HH:mm:ss", Local(2026, 12, 22, 20, 29, 5)},
      {"at 07:45", "at HH:mm", Local(1, 1, 1, 7, 45)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateText::ParseExact(c.text, c.pattern), c.t) << c.text;
    // Formatting the parsed time with the same pattern must give the text back. This holds for the
    // last row too, because its pattern prints no date and so hides the filled-in year 1.
    EXPECT_EQ(DateText::Format(c.t, c.pattern), c.text);
  }
}

TEST(DateTextTest, ExactParsingRejectsTextThatDoesNotMatchOrNamesNoRealDate) {
  // The rows fail for different reasons: a field too short or too long, the wrong separator or
  // none, a month, day or year that doesn't exist (2025 is no leap year), a full-width digit, a
  // space at either end, a sign inside a number, and letters for digits. A parser that skips
  // spaces or accepts "+1" as a number would let some of them through.
  const char* malformed[] = {
      "",            "2026-12-2",   "2026-12-222", "2026-1-05",   "2026/12/22", "20261222",
      "2026-13-01",  "2026-00-10",  "2026-02-30",  "2025-02-29",  "0000-01-01", "２026-12-22",
      " 2026-12-22", "2026-12-22 ", "2026-+1-22",  "abcd-ef-gh",
  };
  for (const char* text : malformed) EXPECT_EQ(DateText::ParseExact(text, "yyyy-MM-dd"), std::nullopt) << text;
  // Hour 24 and minute 60 are refused rather than carried over into the next day or hour.
  EXPECT_EQ(DateText::ParseExact("2026-12-22 24:00:00", "yyyy-MM-dd HH:mm:ss"), std::nullopt);
  EXPECT_EQ(DateText::ParseExact("2026-12-22 23:60:00", "yyyy-MM-dd HH:mm:ss"), std::nullopt);
  // Text left over when the pattern ends is a mismatch, even if the pattern is empty.
  EXPECT_EQ(DateText::ParseExact("2026", ""), std::nullopt);
}

// One parser takes several layouts, and the result is an instant in UTC whatever zone the header
// names.
TEST(DateTextTest, ReadsHttpDatesInEveryFormAndZone) {
  struct Case {
    const char* header;
    UtcTime instant;
  };
  // Most rows write this one instant in different ways, so a row that differs points at the layout
  // or zone handling and not at the date.
  const UtcTime t = Utc(2026, 12, 22, 20, 29);
  // An offset is subtracted to reach UTC: midnight on the 23rd at +0331 is 20:29 on the 22nd, and
  // 15:29 at -05:00 is 20:29. Names match in either case, outer spaces are ignored, and the
  // weekday, seconds and zone may be absent. Two-digit years land in different centuries: 26 is
  // 2026, but 94 is 1994.
  const Case cases[] = {
      {"Tue, 22 Dec 2026 20:29:00 GMT", t},
      {"tue, 22 dec 2026 20:29:00 gmt", t},
      {"Tuesday, 22-Dec-26 20:29:00 GMT", t},
      {"Tue Dec 22 20:29:00 2026", t},
      {"Wed Dec  2 20:29:00 2026", Utc(2026, 12, 2, 20, 29)},
      {"22 Dec 2026 20:29:00", t},
      {"Tue, 22 Dec 2026 20:29 UTC", t},
      {"Wed, 23 Dec 2026 00:00:00 +0331", Utc(2026, 12, 22, 20, 29)},
      {"Tue, 22 Dec 2026 15:29:00 -05:00", t},
      {"  Tue, 22 Dec 2026 20:29:00 GMT  ", t},
      {"Thu, 01 Jan 1970 00:00:00 GMT", UtcTime{}},
      {"Sunday, 06-Nov-94 08:49:37 GMT", Utc(1994, 11, 6, 8, 49, 37)},
      {"Sun, 06 Nov 1994 08:49:37 GMT", Utc(1994, 11, 6, 8, 49, 37)},
      {"Sun Nov  6 08:49:37 1994", Utc(1994, 11, 6, 8, 49, 37)},
      // Numeric forms; a value naming no zone is UTC.
      {"2026-12-22T20:29:00Z", t},
      {"2026-12-22T20:29:00", t},
      {"2026-12-22 20:29", t},
      {"2026-12-22T23:59:00+03:30", t},
      {"2026-12-22T15:29-05:00", t},
      {"12/22/2026 20:29:00", t},
      {"12/22/2026 20:29", t},
      // A date alone is its midnight.
      {"2026-12-22", Utc(2026, 12, 22)},
      {"12/22/2026", Utc(2026, 12, 22)},
      {"22 Dec 2026", Utc(2026, 12, 22)},
      {"Tue, 22 Dec 2026", Utc(2026, 12, 22)},
      // The first and last years there are.
      {"0001-01-01", Utc(1, 1, 1)},
      {"Mon, 01 Jan 0001 00:00:00 GMT", Utc(1, 1, 1)},
      {"Fri, 31 Dec 9999 23:59:59 GMT", Utc(9999, 12, 31, 23, 59, 59)},
  };
  for (const Case& c : cases) EXPECT_EQ(DateText::ParseHttpDate(c.header), c.instant) << c.header;
}

TEST(DateTextTest, RejectsMalformedHttpDates) {
  // Many rows are one small change away from an accepted one, so they mark where the parser must
  // stop being lenient. A zone needs a time before it, a weekday must agree with the date, and the
  // offset written without a colon is accepted after a month name but not in the numeric form.
  // Month comes first in slash dates, so 22/12/2026 has no month 22.
  const char* malformed[] = {
      "",
      "   ",
      "garbage",
      "Wed, 22 Dec 2026 20:29:00 GMT",  // 22 December 2026 is a Tuesday
      "Tue, 32 Dec 2026 20:29:00 GMT",
      "Tue, 22 Dex 2026 20:29:00 GMT",
      "Tue, 22 Dec 2026 24:00:00 GMT",
      "Tue, 22 Dec 2026 20:29:00 EST",
      "Tue, 22 Dec 2026 20:29:00 GMT GMT",
      "Tue, 22 Dec 2026 GMT",
      "Tue, 22 Dec 20:29:00 GMT",
      "Tue, 22 Dec 2026 20:29:00 +9999",
      "Tue, 22 Dec 2026 20:29:00 GMT extra",
      "Tue, 22 Dec 99999999999999999999 20:29:00 GMT",
      "Tue, 22 Dec 2026 2:29:00 GMT",
      "Thu, 29 Feb 2026 20:29:00 GMT",
      // Years outside 1 to 9999.
      "Sun, 06 Nov 99999 08:49:37 GMT",
      "Sat, 01 Jan 0000 00:00:00 GMT",
      "0000-01-01",
      "10000-01-01",
      // A weekday that is not the date's, in every form that carries one.
      "Mon, 22 Dec 2026",
      "Monday, 22-Dec-26 20:29:00 GMT",
      "Wed Dec 22 20:29:00 2026",
      // Anything else around or inside a form.
      "Tue, 22 Dec 2026 20:29:00 GMT 2026",
      "Tue, 22 Dec 2026 20:29:00 GMT1",
      "Tue 22, Dec 2026 20:29:00 GMT",
      "Tue, Dec 22 20:29:00 2026 GMT",
      "2026 Dec 22 20:29:00",
      "GMT 20:29:00 22 Dec 2026",
      "2026-12-22T20:29:00 Z",
      "2026-12-22T20:29:00+0330",
      "2026-12-22T20:29:00.5Z",
      "2026-12-22T",
      "2026-12-22X",
      "2026-12-2",
      "2026/12/22",
      "22/12/2026",
      "12/22/26",
      "1/2/2026",
      "12/22/2026T20:29",
      "12/22/2026 20:29Z",
  };
  // The result must be nullopt rather than an exception, also for the twenty-digit year, which is
  // too large for a 64-bit integer.
  for (const char* header : malformed) EXPECT_EQ(DateText::ParseHttpDate(header), std::nullopt) << header;
  // A good date drowned in what follows it.
  EXPECT_EQ(DateText::ParseHttpDate("Tue, 22 Dec 2026 20:29:00 GMT " + std::string(90000, '7')), std::nullopt);
  // Here the digits follow the day directly, with no space or zone between, so a parser that stops
  // after two digits of the day would wrongly accept the text.
  EXPECT_EQ(DateText::ParseHttpDate("2026-12-22" + std::string(90000, '7')), std::nullopt);
}

// The year limits apply to the instant in UTC, after the offset is taken off, and not only to the
// year written in the header.
TEST(DateTextTest, ReadsHttpDatesOnlyWithinTheYearsOneTo9999) {
  // 05:00 at +0500 is exactly midnight UTC on 1 January of year 1, the earliest instant accepted.
  EXPECT_EQ(DateText::ParseHttpDate("01 Jan 0001 05:00:00 +0500"), Utc(1, 1, 1, 0, 0));
  EXPECT_EQ(DateText::ParseHttpDate("Fri, 31 Dec 9999 23:59:59 GMT"), Utc(9999, 12, 31, 23, 59, 59));
  // Only the first row writes a bad year. The second becomes 19:00 on 31 December of year 0, and
  // the third becomes 00:59:59 on 1 January 10000.
  const char* outside[] = {
      "01 Jan 0000 12:00:00 GMT",
      "Mon, 01 Jan 0001 00:00:00 +05:00",  // still the last day of year 0 in UTC
      "Fri, 31 Dec 9999 23:59:59 -0100",   // already year 10000 in UTC
  };
  for (const char* header : outside) EXPECT_EQ(DateText::ParseHttpDate(header), std::nullopt) << header;
}

TEST(DateTextTest, TheDateAtAnOffsetTurnsAtItsOwnMidnight) {
  // 210 minutes is three and a half hours, so local midnight falls at 20:30 UTC.
  const minutes iran{210};
  EXPECT_EQ(DateText::Format(DateText::AtOffset(Utc(2026, 12, 22, 20, 29), iran), "yyyy-MM-dd"), "2026-12-22");
  // One minute decides the date: 20:29 UTC is 23:59 on the 22nd there, and 20:30 UTC is 00:00 on
  // the 23rd.
  EXPECT_EQ(DateText::Format(DateText::AtOffset(Utc(2026, 12, 22, 20, 30), iran), "yyyy-MM-dd"), "2026-12-23");
}

}  // namespace
}  // namespace kalameh::test
