// Any bytes as a date the game stored with one of its patterns: a time in the years 1 to
// 9999 that writes back as exactly those bytes, or a refusal.

#include "FuzzCheck.h"
#include "platform/services/DateText.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace std::chrono;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The reward's last claim date, the missions' day, the runner's clock.
  for (const char* pattern : {"yyyy-MM-dd", "yyyyMMdd", "yyyy-MM-dd HH:mm:ss"}) {
    const std::optional<platform::LocalTime> t = platform::DateText::ParseExact(text, pattern);
    if (!t) continue;
    const int y = int(year_month_day{floor<days>(*t)}.year());
    kalameh::fuzz::Require(y >= 1 && y <= 9999, "a read date lies in the years 1 to 9999");
    kalameh::fuzz::Require(platform::DateText::Format(*t, pattern) == text, "a read date writes back as it was read");
  }
  return 0;
}
