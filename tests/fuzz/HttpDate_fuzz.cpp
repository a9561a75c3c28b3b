// Any bytes as an HTTP Date header: an instant in the years 1 to 9999, or a refusal.

#include "FuzzCheck.h"
#include "platform/services/DateText.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace std::chrono;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<platform::UtcTime> t = platform::DateText::ParseHttpDate(text);
  if (!t) return 0;
  const int y = int(year_month_day{floor<days>(*t)}.year());
  kalameh::fuzz::Require(y >= 1 && y <= 9999, "a read date lies in the years 1 to 9999");
  return 0;
}
