/*
 * Writes and reads wall-clock times by a pattern, and turns server dates of several forms into UTC
 * instants. Format and ParseExact walk the pattern with the same token table and take other
 * characters literally. ParseHttpDate chooses one reader from the text's first characters; the
 * readers fill a DateParts, checking shape and clock ranges, and Instant then checks the calendar
 * date and weekday before applying the offset. Text that fails any step gives an empty optional.
 */
#include "platform/services/DateText.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

using namespace std::chrono;

// The defaults are what ParseExact returns for fields its pattern lacks: "HH:mm" alone gives a
// time on 1 January of year 1.
struct Fields {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The member pointer lets Format read and ReadToken write the same field. width is a minimum when
// writing but an exact digit count when reading.
struct Token {
  std::string_view text;
  int Fields::*field;
  std::size_t width;
};

constexpr std::array<Token, 6> kTokens{{{"yyyy", &Fields::year, 4},
                                        {"MM", &Fields::month, 2},
                                        {"dd", &Fields::day, 2},
                                        {"HH", &Fields::hour, 2},
                                        {"mm", &Fields::minute, 2},
                                        {"ss", &Fields::second, 2}}};

// Matching is case-sensitive, which tells "MM" (month) from "mm" (minute). A shorter run such as a
// single "M" is no token and counts as literal text.
const Token* TokenAt(std::string_view pattern, std::size_t at) {
  for (const Token& t : kTokens)
    if (pattern.substr(at, t.text.size()) == t.text) return &t;
  return nullptr;
}

Fields Split(LocalTime t) {
  // floor rounds towards the past, so the time of day is not negative even before 1970.
  // Microseconds are dropped.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<microseconds> clock{t - day};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
          int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

// The sign stands outside the width: -5 at width 4 becomes "-0005".
std::string Padded(int value, std::size_t width) {
  std::string digits = std::to_string(std::abs(value));
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// s holds digits only, few enough that no int overflows.
int Number(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

// Must pass before Compose, which converts the date without checking it. ok() covers month and day
// together, so 29 February passes only in leap years.
bool ValidFields(const Fields& f) {
  if (f.year < 1 || f.hour > 23 || f.minute > 59 || f.second > 59) return false;
  return year_month_day{year{f.year}, month{unsigned(f.month)}, day{unsigned(f.day)}}.ok();
}

LocalTime Compose(const Fields& f) {
  const local_days date{year_month_day{year{f.year}, month{unsigned(f.month)}, day{unsigned(f.day)}}};
  return LocalTime{date} + hours{f.hour} + minutes{f.minute} + seconds{f.second};
}

// Reads one token's digits at text[at]; false when they are not all there.
bool ReadToken(std::string_view text, std::size_t& at, const Token& token, Fields& f) {
  // at moves only past characters already read, so it is at most text.size(), where substr gives
  // an empty view instead of throwing.
  std::string_view digits = text.substr(at, token.width);
  if (digits.size() != token.width || !AllDigits(digits)) return false;
  f.*token.field = Number(digits);
  at += token.width;
  return true;
}

// ---------------------------------------------------------------- server dates

// A Date header is some thirty characters; anything much longer is no date.
constexpr std::size_t kLongestDate = 128;

// The order matters: Instant compares the index with the calendar's weekday encoding, where Sunday
// is 0, and ReadMonthName adds 1 to the index below.
constexpr std::array<std::string_view, 7> kWeekdays{"sunday", "monday", "tuesday", "wednesday",
                                                    "thursday", "friday", "saturday"};
constexpr std::array<std::string_view, 12> kMonths{"january", "february", "march", "april",
                                                   "may", "june", "july", "august",
                                                   "september", "october", "november", "december"};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast is needed because tolower is undefined for negative char values.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The index of an English name given short (three letters) or in full, or -1.
template <std::size_t N>
int NameIndex(const std::array<std::string_view, N>& names, std::string_view word) {
  // "Tue" and "TUESDAY" match, but "Tues" does not: only three letters or the whole name count.
  const std::string w = Lower(word);
  for (std::size_t i = 0; i < N; ++i)
    if (w == names[i] || w == names[i].substr(0, 3)) return int(i);
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words are views into text and must not outlive it. A run of blanks separates only once, so
// the padded day in "Dec  2" still gives two words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Exactly `width` digits (or, with width 0, one or two); none otherwise.
std::optional<int> Digits(std::string_view s, std::size_t width) {
  const bool fits = width ? s.size() == width : (s.size() == 1 || s.size() == 2);
  if (!fits || !AllDigits(s)) return std::nullopt;
  return Number(s);
}

// What a parse found; the date must be whole, the rest is optional.
struct DateParts {
  int year = 0, month = 0, day = 0;
  seconds timeOfDay{0};
  minutes offset{0};
  std::optional<int> weekday;
};

// "hh:mm" or "hh:mm:ss", two digits each.
bool ReadTime(std::string_view w, DateParts& p) {
  // The length is checked first because the next line indexes w[2] and w[5]. A leap second written
  // as 60 is refused.
  if (w.size() != 5 && w.size() != 8) return false;
  if (w[2] != ':' || (w.size() == 8 && w[5] != ':')) return false;
  const auto h = Digits(w.substr(0, 2), 2), m = Digits(w.substr(3, 2), 2);
  const auto sec = w.size() == 8 ? Digits(w.substr(6, 2), 2) : std::optional<int>(0);
  if (!h || !m || !sec || *h > 23 || *m > 59 || *sec > 59) return false;
  p.timeOfDay = hours{*h} + minutes{*m} + seconds{*sec};
  return true;
}

// "+0330", "-05:00" (the colon optional unless colonRequired).
bool ReadOffset(std::string_view w, DateParts& p, bool colonRequired) {
  if (w.size() < 2 || (w[0] != '+' && w[0] != '-')) return false;
  std::string_view rest = w.substr(1);
  std::optional<int> h, m;
  if (rest.size() == 5 && rest[2] == ':') {
    h = Digits(rest.substr(0, 2), 2);
    m = Digits(rest.substr(3, 2), 2);
  } else if (rest.size() == 4 && !colonRequired) {
    h = Digits(rest.substr(0, 2), 2);
    m = Digits(rest.substr(2, 2), 2);
  }
  // A length or form not handled above leaves h and m empty and fails here. "+0330" becomes 210
  // minutes, which Instant subtracts.
  if (!h || !m || *h > 14 || *m > 59) return false;
  const minutes offset = hours{*h} + minutes{*m};
  p.offset = w[0] == '-' ? -offset : offset;
  return true;
}

// GMT, UTC, UT, Z or an offset.
bool ReadZone(std::string_view w, DateParts& p) {
  const std::string lower = Lower(w);
  if (lower == "gmt" || lower == "utc" || lower == "ut" || lower == "z") {
    p.offset = minutes{0};
    return true;
  }
  // Other zone names, such as "EST", fail here because they do not start with a sign.
  return ReadOffset(w, p, false);
}

bool ReadMonthName(std::string_view w, DateParts& p) {
  const int m = NameIndex(kMonths, w);
  if (m < 0) return false;
  p.month = m + 1;
  return true;
}

bool ReadYear4(std::string_view w, DateParts& p) {
  const auto y = Digits(w, 4);
  if (!y) return false;
  p.year = *y;
  return true;
}

// The optional end of a named form: nothing, a time, or a time and a zone.
bool ReadTimeAndZone(const std::vector<std::string_view>& w, std::size_t at, DateParts& p) {
  // A zone is accepted only after a time, and nothing may follow it. Without a zone the offset
  // stays zero, so the time is taken as UTC.
  if (at == w.size()) return true;
  if (!ReadTime(w[at], p)) return false;
  if (at + 1 == w.size()) return true;
  return at + 2 == w.size() && ReadZone(w[at + 1], p);
}

// "22 Dec 2026 [20:29[:00] [GMT]]".
bool ReadDayMonthYear(const std::vector<std::string_view>& w, std::size_t at, DateParts& p) {
  if (w.size() < at + 3) return false;
  const auto d = Digits(w[at], 0);
  if (!d || !ReadMonthName(w[at + 1], p) || !ReadYear4(w[at + 2], p)) return false;
  p.day = *d;
  return ReadTimeAndZone(w, at + 3, p);
}

// "22-Dec-26 [20:29[:00] [GMT]]": two-digit years 00-49 are 2000-2049, 50-99 1950-1999.
bool ReadDashed(const std::vector<std::string_view>& w, std::size_t at, DateParts& p) {
  const std::string_view date = w[at];
  // Expects a word with at least one dash, which ReadNamedForm has checked. Exactly two are
  // allowed: in "22-Dec-26" they are at 2 and 6.
  const std::size_t a = date.find('-'), b = date.find('-', a + 1);
  if (b == std::string_view::npos || date.find('-', b + 1) != std::string_view::npos) return false;
  const auto d = Digits(date.substr(0, a), 0);
  const std::string_view year = date.substr(b + 1);
  if (!d || !ReadMonthName(date.substr(a + 1, b - a - 1), p)) return false;
  // Two digits are tried first; a four-digit year, as in "22-Dec-2026", is taken as written.
  if (const auto y2 = Digits(year, 2)) {
    p.year = *y2 + (*y2 < 50 ? 2000 : 1900);
  } else if (!ReadYear4(year, p)) {
    return false;
  }
  p.day = *d;
  return ReadTimeAndZone(w, at + 1, p);
}

// "Dec 22 20:29:00 2026" (asctime; a single-digit day may be padded by a space).
bool ReadAsctime(const std::vector<std::string_view>& w, std::size_t at, DateParts& p) {
  if (w.size() != at + 4) return false;
  const auto d = Digits(w[at + 1], 0);
  if (!ReadMonthName(w[at], p) || !d || !ReadTime(w[at + 2], p) || !ReadYear4(w[at + 3], p)) return false;
  p.day = *d;
  return true;
}

// The forms that name the month: "[Tue[,]] 22 Dec 2026 ...", "[Tuesday[,]] 22-Dec-26 ...",
// "[Tue] Dec 22 20:29:00 2026".
bool ReadNamedForm(std::string_view text, DateParts& p) {
  const std::vector<std::string_view> w = Words(text);
  if (w.empty()) return false;
  std::size_t at = 0;
  std::string_view first = w[0];
  // The comma is cut only from this copy, so the size comparison below can tell that there was
  // one.
  if (!first.empty() && first.back() == ',') first.remove_suffix(1);
  if (const int d = NameIndex(kWeekdays, first); d >= 0) {
    p.weekday = d;
    at = 1;
  } else if (first.size() != w[0].size()) {
    return false;  // a comma after anything but the weekday
  }
  if (at == w.size()) return false;
  if (NameIndex(kMonths, w[at]) >= 0) return ReadAsctime(w, at, p);
  if (w[at].find('-') != std::string_view::npos) return ReadDashed(w, at, p);
  return ReadDayMonthYear(w, at, p);
}

// "2026-12-22[(T| )20:29[:00]][Z|+03:30]".
bool ReadIsoForm(std::string_view text, DateParts& p) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
  const auto y = Digits(text.substr(0, 4), 4), m = Digits(text.substr(5, 2), 2), d = Digits(text.substr(8, 2), 2);
  if (!y || !m || !d) return false;
  p.year = *y, p.month = *m, p.day = *d;
  std::string_view rest = text.substr(10);
  if (!rest.empty() && (rest[0] == 'T' || rest[0] == ' ')) {
    // rest starts with the separator, so a colon before seconds is at index 6. "T20:29:00Z" has
    // one there and reads 8 characters; "T20:29+03:30" has '+' there and reads 5.
    const std::size_t timeLength = rest.size() >= 9 && rest[6] == ':' ? 8 : 5;
    if (rest.size() < 1 + timeLength || !ReadTime(rest.substr(1, timeLength), p)) return false;
    rest = rest.substr(1 + timeLength);
  }
  if (rest.empty()) return true;
  if (rest == "Z") return true;
  return ReadOffset(rest, p, true);
}

// "12/22/2026[ 20:29[:00]]".
bool ReadUsForm(std::string_view text, DateParts& p) {
  // The month comes first, and no zone is accepted after the time, so it counts as UTC.
  if (text.size() < 10 || text[2] != '/' || text[5] != '/') return false;
  const auto m = Digits(text.substr(0, 2), 2), d = Digits(text.substr(3, 2), 2), y = Digits(text.substr(6, 4), 4);
  if (!y || !m || !d) return false;
  p.year = *y, p.month = *m, p.day = *d;
  const std::string_view rest = text.substr(10);
  if (rest.empty()) return true;
  return rest[0] == ' ' && ReadTime(rest.substr(1), p);
}

// The date must pass ok() before it is converted to days, since the conversion of an impossible
// date has no defined result.
std::optional<UtcTime> Instant(const DateParts& p) {
  if (p.year < 1 || p.year > 9999) return std::nullopt;
  const year_month_day ymd{year{p.year}, month{unsigned(p.month)}, day{unsigned(p.day)}};
  if (!ymd.ok()) return std::nullopt;
  const sys_days date{ymd};
  // The weekday is compared before the offset is applied, because it names the day as written:
  // "Tue, 22 Dec 2026 01:00 +0330" is still Monday 21 December, 21:30, in UTC.
  if (p.weekday && weekday{date}.c_encoding() != unsigned(*p.weekday)) return std::nullopt;
  const UtcTime instant = UtcTime{date} + p.timeOfDay - p.offset;
  // Year 0000, or an offset that carries the first or the last day past the calendar.
  const int y = int(year_month_day{floor<days>(instant)}.year());
  if (y < 1 || y > 9999) return std::nullopt;
  return instant;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// With "yyyy/MM/dd", 5 March 2026 gives "2026/03/05". Values wider than their token are written in
// full, not cut.
std::string DateText::Format(LocalTime t, std::string_view pattern) {
  const Fields f = Split(t);
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    if (const Token* token = TokenAt(pattern, i)) {
      out += Padded(f.*token->field, token->width);
      i += token->text.size();
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

// Text and pattern must end together, and each token needs its full width: "2026-3-05" fails
// "yyyy-MM-dd" because "3-" is not two digits. If a token occurs twice, the later value wins.
std::optional<LocalTime> DateText::ParseExact(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return std::nullopt;
  Fields f;
  std::size_t at = 0;
  for (std::size_t i = 0; i < pattern.size();) {
    if (const Token* token = TokenAt(pattern, i)) {
      if (!ReadToken(text, at, *token, f)) return std::nullopt;
      i += token->text.size();
    } else {
      if (at >= text.size() || text[at] != pattern[i]) return std::nullopt;
      ++at, ++i;
    }
  }
  if (at != text.size() || !ValidFields(f)) return std::nullopt;
  return Compose(f);
}

std::optional<UtcTime> DateText::ParseHttpDate(std::string_view text) {
  // The limit applies to the raw text, blanks included, before any other work is done.
  if (text.size() > kLongestDate) return std::nullopt;
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  DateParts parts;
  const bool digitFirst = text[0] >= '0' && text[0] <= '9';
  bool read = false;
  // A day-first date such as "22-Dec-26" also starts with a digit, but its first dash comes at
  // index 1 or 2 and index 4 falls in the month name, so it goes to ReadNamedForm. Only one reader
  // runs; when it fails, its half-filled parts are dropped.
  if (digitFirst && text.size() > 4 && text[4] == '-') read = ReadIsoForm(text, parts);
  else if (digitFirst && text.size() > 2 && text[2] == '/') read = ReadUsForm(text, parts);
  else read = ReadNamedForm(text, parts);
  return read ? Instant(parts) : std::nullopt;
}

// East is positive: 16:59 UTC at 210 minutes reads 20:29.
LocalTime DateText::AtOffset(UtcTime t, std::chrono::minutes offset) {
  return LocalTime{t.time_since_epoch() + offset};
}

}  // namespace platform
