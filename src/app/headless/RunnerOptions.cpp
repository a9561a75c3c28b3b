/*
 * Reads the arguments as pairs of flag and value and stops at the first mistake. Text values are
 * copied as they stand, while the seed and the picture size go through strict parsers. Options
 * read before a mistake stay filled in, so callers must look at error first.
 */
#include "app/headless/RunnerOptions.h"

#include <charconv>

namespace kalameh::headless {

namespace {
// The whole text must be used up, so "12x" is refused, as are a sign, a leading blank and a number
// past 64 bits.
bool ParseSeed(const std::string& text, std::uint64_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides whole numbers from 1 to 8192.
bool ParseRenderSize(const std::string& text, RunnerOptions::RenderSize& out) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  // For "640x480" x is 3, and the sides are characters 0 to 2 and 4 to 6. An empty side fails on
  // from < to.
  auto side = [&](std::size_t from, std::size_t to, int& v) {
    auto [end, ec] = std::from_chars(text.data() + from, text.data() + to, v);
    return from < to && ec == std::errc() && end == text.data() + to && v >= 1 && v <= 8192;
  };
  return side(0, x, out.width) && side(x + 1, text.size(), out.height);
}
}  // namespace

OptionsResult ParseRunnerOptions(const std::vector<std::string>& args) {
  OptionsResult r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size()) {
      r.error = "option " + flag + " needs a value";
      return r;
    }
    // Whatever follows a flag is its value, even another flag; when a flag is repeated, the last
    // value stays.
    const std::string& value = args[++i];
    if (flag == "--data-dir") r.options.dataDir = value;
    else if (flag == "--clock") r.options.clock = value;
    else if (flag == "--time-server-url") r.options.timeServerUrl = value;
    else if (flag == "--script") r.options.script = value;
    else if (flag == "--render") {
      RunnerOptions::RenderSize size;
      if (!ParseRenderSize(value, size)) {
        r.error = "--render needs WIDTHxHEIGHT in pixels (1 to 8192 each), got \"" + value + "\"";
        return r;
      }
      r.options.render = size;
    } else if (flag == "--seed") {
      std::uint64_t seed = 0;
      if (!ParseSeed(value, seed)) {
        r.error = "--seed needs a whole number, got \"" + value + "\"";
        return r;
      }
      r.options.seed = seed;
    } else {
      r.error = "unknown option " + flag;
      return r;
    }
  }
  return r;
}

}  // namespace kalameh::headless
