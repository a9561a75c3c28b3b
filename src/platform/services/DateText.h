#pragma once
// Dates as text: formatting with a pattern, exact parsing with the same pattern, and
// reading an HTTP Date header. Pure functions; safe anywhere.
//
// Pattern tokens: "yyyy" the year in at least four digits, "MM" the month 01-12, "dd"
// the day 01-31, "HH" the hour 00-23, "mm" the minute, "ss" the second. Every other
// character stands for itself, so "yyyyMMdd" gives "20261222" and "yyyy-MM-dd"
// gives "2026-12-22". Tokens are read longest first, left to right.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Clock.h"

namespace platform {

class DateText {
 public:
  // t written with pattern (seconds and below are truncated, never rounded up).
  static std::string Format(LocalTime t, std::string_view pattern);

  // text read with pattern exactly: each token takes exactly its digits (four for
  // "yyyy", two for the others), every other character must be present as it is, and
  // nothing may follow. Fields the pattern lacks are those of 0001-01-01 00:00:00.
  // None when the text does not match or names no real date or time (month 13,
  // 30 February, hour 24), and for an empty pattern.
  static std::optional<LocalTime> ParseExact(std::string_view text, std::string_view pattern);

  // An HTTP Date header, as an instant. Reads the preferred form
  // "Tue, 22 Dec 2026 20:29:00 GMT" and the two obsolete ones every HTTP client must
  // accept ("Tuesday, 22-Dec-26 20:29:00 GMT", "Tue Dec 22 20:29:00 2026"). Names of
  // days and months are English, in any case, short or full. The zone may be GMT, UTC,
  // UT, Z or an offset (+0330, -05:00); a value that names no zone is taken as UTC.
  // A weekday, when given, must be that of the date. Two-digit years 00-49 are
  // 2000-2049, 50-99 are 1950-1999. None for anything else (missing parts, unknown
  // words, out-of-range fields, a wrong weekday, an instant outside the years 1 to 9999).
  static std::optional<UtcTime> ParseHttpDate(std::string_view text);

  // The wall-clock reading of instant t in the zone offset ahead of UTC (210 minutes
  // for UTC+03:30).
  static LocalTime AtOffset(UtcTime t, std::chrono::minutes offset);
};

}  // namespace platform
