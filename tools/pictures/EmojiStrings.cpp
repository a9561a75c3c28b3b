/*
 * Sifts emoji-only strings out of C++ source text and JSON, gathering them in a set the caller
 * owns, so repeats across many calls collapse to one entry. Two scanners, one for string literals
 * and one for JSON values, hand each candidate to the same test, which decodes it to code points
 * and judges each in turn. No state is kept between calls.
 */
#include "EmojiStrings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace kalameh::tools {

namespace {

// The code points of well-formed UTF-8, or none.
std::optional<std::vector<char32_t>> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes; a stray continuation byte
    // gives -1. For C2 A9, extra is 1, the mask 0x1F leaves 2, and 2 << 6 | 0x29 makes U+00A9.
    const int extra = b < 0x80 ? 0 : b >> 5 == 6 ? 1 : b >> 4 == 14 ? 2 : b >> 3 == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) return std::nullopt;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if (next >> 6 != 2) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

bool IsPictograph(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2300 && c <= 0x23FF) ||
         (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x25A0 && c <= 0x25FF) ||
         c == 0x2934 || c == 0x2935 || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299 || c == 0x203C ||
         c == 0x2049 || c == 0x2122 || c == 0x2139 || c == 0x00A9 || c == 0x00AE;
}

// What may stand between and after pictographs inside one picture.
bool IsEmojiPart(char32_t c) {
  // These pass but do not count as a picture, so "12" alone is refused.
  return c == 0x200D || c == 0xFE0F || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         c == '#' || c == '*' || (c >= '0' && c <= '9');
}

void Walk(const nlohmann::json& value, std::set<std::string>& out) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (EmojiStrings::IsEmojiOnly(s)) out.insert(s);
  }
  // Iterating an object yields its values, so keys are not collected.
  if (value.is_structured())
    for (const auto& item : value) Walk(item, out);
}

}  // namespace

bool EmojiStrings::IsEmojiOnly(std::string_view utf8) {
  const auto points = Decode(utf8);
  if (!points || points->empty()) return false;
  bool pictograph = false;
  for (char32_t c : *points) {
    if (IsPictograph(c) || c == 0x20E3) pictograph = true;  // a keycap makes a digit a picture
    else if (!IsEmojiPart(c)) return false;
  }
  return pictograph;
}

void EmojiStrings::FromSource(std::string_view source, std::set<std::string>& out) {
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '/' && i + 1 < source.size() && source[i + 1] == '/') {  // a comment to the end of the line
      i = source.find('\n', i);
      if (i == std::string_view::npos) return;
      continue;
    }
    if (source[i] == '\'') {  // a character literal: skip it, quotes and all
      // Starting past the quoted character keeps '"' from opening a string; an escape takes one
      // more step, so the middle quote of '\'' does not end it.
      i = source.find('\'', i + (source.substr(i, 2) == "'\\" ? 3 : 2));
      if (i == std::string_view::npos) return;
      continue;
    }
    if (source[i] != '"') continue;
    std::string literal;
    std::size_t j = i + 1;
    for (; j < source.size() && source[j] != '"'; ++j) {
      // Keeping the backslash makes IsEmojiOnly refuse the literal, and stepping over it stops an
      // escaped quote from ending the scan.
      if (source[j] == '\\' && j + 1 < source.size()) literal += source[j++];  // an escape is never an emoji
      literal += source[j];
    }
    if (IsEmojiOnly(literal)) out.insert(literal);
    i = j;
  }
}

// Parsing finishes before the walk, so bad JSON throws with the set untouched.
void EmojiStrings::FromJson(std::string_view json, std::set<std::string>& out) { Walk(nlohmann::json::parse(json), out); }

}  // namespace kalameh::tools
