// Any bytes as an HTTP Date header: an instant in the years 1 to 9999, which reads back
// the same when a server writes it in the preferred form, or a refusal.

#include <cstdio>

#include "FuzzCheck.h"
#include "platform/services/DateText.h"

namespace {

// "Tue, 22 Dec 2026 20:29:00 GMT"
std::string Preferred(platform::UtcTime t) {
  using namespace std::chrono;
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> clock{floor<seconds>(t - day)};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d GMT", kDays[weekday{day}.c_encoding()],
                unsigned(ymd.day()), kMonths[unsigned(ymd.month()) - 1], int(ymd.year()), int(clock.hours().count()),
                int(clock.minutes().count()), int(clock.seconds().count()));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace std::chrono;
  using kalameh::fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<platform::UtcTime> t = platform::DateText::ParseHttpDate(text);
  if (!t) return 0;
  const int y = int(year_month_day{floor<days>(*t)}.year());
  Require(y >= 1 && y <= 9999, "a read date lies in the years 1 to 9999");
  Require(platform::DateText::ParseHttpDate(Preferred(*t)) == t, "a read date reads back from its preferred form");
  return 0;
}
