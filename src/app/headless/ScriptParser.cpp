/*
 * Turns script text into ScriptCommand values without running any of them. ParseScript trims and
 * counts the lines, ParseLine picks the command by its first word, and small helpers check the
 * words after it. A helper that meets a bad word throws LineError, which ParseScript catches, so
 * no helper returns an error code. The first bad line ends the parse with one message and an empty
 * command list.
 */
#include "app/headless/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace kalameh::headless {

namespace {

// The longest a single command may run: a day of game time.
constexpr double kLongestWaitSeconds = 86400;
constexpr long long kMostFrames = 5'184'000;  // a day at 60 frames a second

// Holds the message without its line number, which the helpers do not know; ParseScript puts it in
// front.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// '\r' counts as a blank because getline leaves it at the end of a CRLF line.
std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  // Must come before substr, which throws out_of_range for npos, and ParseScript catches LineError
  // only.
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits off the first word; rest keeps everything after the following blanks.
std::string FirstWord(const std::string& s, std::string& rest) {
  // s is already trimmed in every call, so the word is empty only when s is. rest must be another
  // string than s, because it is written before the word is copied out.
  auto space = s.find_first_of(" \t");
  if (space == std::string::npos) {
    rest.clear();
    return s;
  }
  rest = Trim(s.substr(space));
  return s.substr(0, space);
}

// from_chars skips no blanks and takes no '+', so "+5" is refused. "12x" stops at the x and fails
// the end test, and a number too big for long long fails through ec. Negative numbers pass;
// callers check their own range.
long long ParseInteger(const std::string& s, const char* what) {
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    throw LineError(std::string(what) + " is not a whole number: \"" + s + "\"");
  return v;
}

double ParseSeconds(const std::string& s) {
  std::istringstream in(s);
  double v = 0;
  in >> v;
  // eof is what refuses trailing text: "1.5" is read to the end, but "1.5s" leaves the s unread.
  if (s.empty() || in.fail() || !in.eof() || !std::isfinite(v) || v < 0)
    throw LineError("seconds must be a number of at least 0: \"" + s + "\"");
  return v;
}

// Need and NoMore are a pair: the first demands text after a word, the second refuses it.
std::string Need(const std::string& rest, const char* what) {
  if (rest.empty()) throw LineError(std::string("missing ") + what);
  return rest;
}

void NoMore(const std::string& rest) {
  if (!rest.empty()) throw LineError("unexpected \"" + rest + "\"");
}

std::string Unquote(const std::string& s) {
  // A lone quote is both front and back; without the size test, size() - 2 would wrap around.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// "YYYY-MM-DD HH:MM:SS", quoted or not; the calendar check comes when it is applied.
std::string ClockText(const std::string& s) {
  std::string t = Unquote(s);
  // 'd' stands for one digit and other characters for themselves. The sizes are compared first, so
  // both indexes stay in range. Only the shape is tested: "2024-13-45 99:00:00" passes.
  const std::string shape = "dddd-dd-dd dd:dd:dd";
  bool ok = t.size() == shape.size();
  for (std::size_t i = 0; ok && i < t.size(); ++i)
    ok = shape[i] == 'd' ? (t[i] >= '0' && t[i] <= '9') : t[i] == shape[i];
  if (!ok) throw LineError("the clock must be \"YYYY-MM-DD HH:MM:SS\", got " + s);
  return t;
}

// Hands the word back so that a caller can assign it in one step; ParseAd calls it just for the
// throw.
std::string OneOf(const std::string& word, std::initializer_list<const char*> allowed) {
  for (const char* a : allowed)
    if (word == a) return word;
  throw LineError("unknown choice \"" + word + "\"");
}

void ParseCall(const std::string& rest, ScriptCommand& c) {
  std::string more;
  std::string target = FirstWord(Need(rest, "TYPE.OPERATION"), more);
  // The first dot splits, so "A.b.c" gives type "A" and operation "b.c".
  auto dot = target.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
    throw LineError("call needs TYPE.OPERATION, got \"" + target + "\"");
  c.type = target.substr(0, dot);
  c.operation = target.substr(dot + 1);
  // Without a number the argument stays unset, which is not the same as 0.
  if (!more.empty()) {
    long long v = ParseInteger(more, "the argument");
    // Parsed as 64 bits first, so 2147483648 gets this message and is not cut down to a wrong int.
    if (v < INT32_MIN || v > INT32_MAX) throw LineError("the argument does not fit 32 bits");
    c.argument = static_cast<int>(v);
  }
}

void ParsePref(const std::string& rest, ScriptCommand& c) {
  std::string more, value;
  c.key = FirstWord(Need(rest, "KEY"), more);
  std::string kind = FirstWord(Need(more, "int or string"), value);
  if (kind == "int") {
    c.kind = CommandKind::PrefInt;
    const long long v = ParseInteger(Need(value, "VALUE"), "the value");
    if (v < INT32_MIN || v > INT32_MAX) throw LineError("the value does not fit 32 bits");
    c.intValue = static_cast<std::int32_t>(v);
  } else if (kind == "string") {
    c.kind = CommandKind::PrefString;
    // No Need here: "pref KEY string" with nothing after it sets an empty string, while int
    // demands a value.
    c.stringValue = value;
  } else {
    throw LineError("pref needs int or string, got \"" + kind + "\"");
  }
}

void ParseHttp(const std::string& rest, ScriptCommand& c) {
  std::string more;
  std::string first = FirstWord(Need(rest, "STATUS, refuse or hang"), more);
  c.kind = CommandKind::Http;
  if (first == "refuse" || first == "hang") {
    NoMore(more);
    c.outcome = first;
    return;
  }
  c.outcome = "status";
  // Any other first word must be a number, so a misspelt "refuse" is reported as a bad status.
  const long long status = ParseInteger(first, "the status");
  if (status < 100 || status > 599) throw LineError("the status must be 100 to 599");
  c.status = static_cast<int>(status);
  // Taken as it stands, blanks included, with no check of its form.
  c.date = more;
}

void ParseAd(const std::string& rest, ScriptCommand& c) {
  std::string more, tail;
  std::string what = FirstWord(Need(rest, "request or show"), more);
  c.outcome = FirstWord(Need(more, "the outcome"), tail);
  NoMore(tail);
  if (what == "request") {
    c.kind = CommandKind::AdRequest;
    // The outcome is checked once the kind is known, as each has its own set: "ad request reward"
    // is refused, "ad show reward" is not.
    OneOf(c.outcome, {"fill", "empty", "error"});
  } else if (what == "show") {
    c.kind = CommandKind::AdShow;
    OneOf(c.outcome, {"reward", "close", "error"});
  } else {
    throw LineError("ad needs request or show, got \"" + what + "\"");
  }
}

// Scene, path, letters and file take the whole rest of the line, so a name with blanks needs no
// quotes, and quotes would become part of it.
ScriptCommand ParseLine(const std::string& line, int number) {
  ScriptCommand c;
  c.line = number;
  std::string rest;
  std::string verb = FirstWord(line, rest);
  if (verb == "load") { c.kind = CommandKind::Load; c.scene = Need(rest, "SCENE"); }
  else if (verb == "frames") {
    c.kind = CommandKind::Frames;
    c.frames = ParseInteger(Need(rest, "N"), "N");
    if (c.frames < 0) throw LineError("N must be at least 0");
    if (c.frames > kMostFrames) throw LineError("N must be at most " + std::to_string(kMostFrames));
  }
  else if (verb == "wait") {
    c.kind = CommandKind::Wait;
    c.seconds = ParseSeconds(Need(rest, "SECONDS"));
    if (c.seconds > kLongestWaitSeconds) throw LineError("seconds must be at most 86400");
  }
  else if (verb == "tap") { c.kind = CommandKind::Tap; c.path = Need(rest, "PATH"); }
  else if (verb == "type") { c.kind = CommandKind::Type; c.letters = Need(rest, "LETTERS"); }
  else if (verb == "call") { c.kind = CommandKind::Call; ParseCall(rest, c); }
  else if (verb == "pref") ParsePref(rest, c);
  else if (verb == "unpref") {
    std::string tail;
    c.kind = CommandKind::Unpref;
    c.key = FirstWord(Need(rest, "KEY"), tail);
    NoMore(tail);
  }
  else if (verb == "clock") { c.kind = CommandKind::Clock; c.clock = ClockText(Need(rest, "the date and time")); }
  else if (verb == "intents") { c.kind = CommandKind::Intents; c.outcome = OneOf(Need(rest, "fail or succeed"), {"fail", "succeed"}); }
  else if (verb == "http") ParseHttp(rest, c);
  else if (verb == "ad") ParseAd(rest, c);
  else if (verb == "dump") { c.kind = CommandKind::Dump; NoMore(rest); }
  else if (verb == "screenshot") { c.kind = CommandKind::Screenshot; c.file = Need(rest, "FILE"); }
  else if (verb == "back") { c.kind = CommandKind::Back; NoMore(rest); }
  else throw LineError("unknown command \"" + verb + "\"");
  return c;
}

}  // namespace

ParseResult ParseScript(const std::string& script) {
  ParseResult result;
  std::istringstream in(script);
  std::string raw;
  // Counting in the loop header includes the skipped lines, so the number in a message matches the
  // script's own lines.
  for (int number = 1; std::getline(in, raw); ++number) {
    std::string line = Trim(raw);
    // '#' opens a comment only as the first character after blanks: "wait 1 # pause" fails as a
    // bad number.
    if (line.empty() || line[0] == '#') continue;
    try {
      result.commands.push_back(ParseLine(line, number));
    } catch (const LineError& e) {
      result.commands.clear();
      result.error = "line " + std::to_string(number) + ": " + e.what();
      return result;
    }
  }
  return result;
}

}  // namespace kalameh::headless
