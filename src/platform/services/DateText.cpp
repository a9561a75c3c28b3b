#include "platform/services/DateText.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

using namespace std::chrono;

struct Fields {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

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

const Token* TokenAt(std::string_view pattern, std::size_t at) {
  for (const Token& t : kTokens)
    if (pattern.substr(at, t.text.size()) == t.text) return &t;
  return nullptr;
}

Fields Split(LocalTime t) {
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<microseconds> clock{t - day};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
          int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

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
  std::string_view digits = text.substr(at, token.width);
  if (digits.size() != token.width || !AllDigits(digits)) return false;
  f.*token.field = Number(digits);
  at += token.width;
  return true;
}

// ---------------------------------------------------------------- HTTP dates

constexpr std::array<std::string_view, 7> kWeekdays{"sunday", "monday", "tuesday", "wednesday",
                                                    "thursday", "friday", "saturday"};
constexpr std::array<std::string_view, 12> kMonths{"january", "february", "march", "april",
                                                   "may", "june", "july", "august",
                                                   "september", "october", "november", "december"};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The index of an English name given short (three letters) or in full, or -1.
template <std::size_t N>
int NameIndex(const std::array<std::string_view, N>& names, std::string_view word) {
  const std::string w = Lower(word);
  for (std::size_t i = 0; i < N; ++i)
    if (w == names[i] || w == names[i].substr(0, 3)) return int(i);
  return -1;
}

struct HttpParts {
  std::optional<int> weekday, day, month, year;
  std::optional<minutes> offset;
  std::optional<seconds> timeOfDay;
};

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool cut = i == text.size() || text[i] == ' ' || text[i] == '\t' || text[i] == ',';
    if (!cut) continue;
    if (i > start) words.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return words;
}

template <class T>
bool SetOnce(std::optional<T>& slot, T value) {
  if (slot) return false;
  slot = value;
  return true;
}

// "HH:mm" or "HH:mm:ss", two digits each.
bool ReadTime(std::string_view w, HttpParts& p) {
  if (w.size() != 5 && w.size() != 8) return false;
  Fields f;
  std::size_t at = 0;
  for (int part = 0; at < w.size(); ++part) {
    if (part > 0 && w[at++] != ':') return false;
    std::string_view digits = w.substr(at, 2);
    if (!AllDigits(digits) || digits.size() != 2) return false;
    (part == 0 ? f.hour : part == 1 ? f.minute : f.second) = Number(digits);
    at += 2;
  }
  if (f.hour > 23 || f.minute > 59 || f.second > 59) return false;
  return SetOnce(p.timeOfDay, seconds{hours{f.hour} + minutes{f.minute} + seconds{f.second}});
}

// "+0330", "-05:00".
bool ReadOffset(std::string_view w, HttpParts& p) {
  std::string digits(w.substr(1));
  if (digits.size() == 5 && digits[2] == ':') digits.erase(2, 1);
  if (digits.size() != 4 || !AllDigits(digits)) return false;
  const int h = Number(std::string_view(digits).substr(0, 2)), m = Number(std::string_view(digits).substr(2));
  if (h > 14 || m > 59) return false;
  const minutes offset = hours{h} + minutes{m};
  return SetOnce(p.offset, w[0] == '-' ? -offset : offset);
}

bool ReadYear(std::string_view w, HttpParts& p) {
  if (!AllDigits(w) || (w.size() != 2 && w.size() != 4)) return false;
  int y = Number(w);
  if (w.size() == 2) y += y < 50 ? 2000 : 1900;
  return SetOnce(p.year, y);
}

bool ReadDay(std::string_view w, HttpParts& p) {
  return AllDigits(w) && w.size() <= 2 && SetOnce(p.day, Number(w));
}

bool ReadMonth(std::string_view w, HttpParts& p) {
  const int m = NameIndex(kMonths, w);
  return m >= 0 && SetOnce(p.month, m + 1);
}

// "22-Dec-26", the obsolete form's date.
bool ReadDashedDate(std::string_view w, HttpParts& p) {
  const std::size_t a = w.find('-'), b = w.find('-', a + 1);
  if (b == std::string_view::npos || w.find('-', b + 1) != std::string_view::npos) return false;
  return ReadDay(w.substr(0, a), p) && ReadMonth(w.substr(a + 1, b - a - 1), p) && ReadYear(w.substr(b + 1), p);
}

bool ReadName(std::string_view w, HttpParts& p) {
  const std::string lower = Lower(w);
  if (lower == "gmt" || lower == "utc" || lower == "ut" || lower == "z") return SetOnce(p.offset, minutes{0});
  if (const int d = NameIndex(kWeekdays, w); d >= 0) return SetOnce(p.weekday, d);
  return ReadMonth(w, p);
}

bool ReadWord(std::string_view w, HttpParts& p) {
  if (w.size() > 1 && (w[0] == '+' || w[0] == '-')) return ReadOffset(w, p);
  if (w.find(':') != std::string_view::npos) return ReadTime(w, p);
  if (w.find('-') != std::string_view::npos) return ReadDashedDate(w, p);
  if (AllDigits(w)) return w.size() == 4 ? ReadYear(w, p) : ReadDay(w, p);
  return ReadName(w, p);
}

std::optional<UtcTime> Assemble(const HttpParts& p) {
  if (!p.day || !p.month || !p.year || !p.timeOfDay) return std::nullopt;
  const year_month_day ymd{year{*p.year}, month{unsigned(*p.month)}, day{unsigned(*p.day)}};
  if (!ymd.ok()) return std::nullopt;
  const sys_days date{ymd};
  if (p.weekday && weekday{date}.c_encoding() != unsigned(*p.weekday)) return std::nullopt;
  const UtcTime instant = UtcTime{date} + *p.timeOfDay - p.offset.value_or(minutes{0});
  // Year 0000, or an offset that carries the first or the last day past the calendar.
  const int y = int(year_month_day{floor<days>(instant)}.year());
  if (y < 1 || y > 9999) return std::nullopt;
  return instant;
}

}  // namespace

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
  HttpParts parts;
  const auto words = Words(text);
  if (words.empty()) return std::nullopt;
  for (std::string_view w : words)
    if (!ReadWord(w, parts)) return std::nullopt;
  return Assemble(parts);
}

LocalTime DateText::AtOffset(UtcTime t, std::chrono::minutes offset) {
  return LocalTime{t.time_since_epoch() + offset};
}

}  // namespace platform
