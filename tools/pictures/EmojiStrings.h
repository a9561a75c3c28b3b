#pragma once
// EmojiStrings: finds the emoji pictures a game can show, in its level tables (every
// JSON string) and its sources (every C++ string literal): the strings made only of
// emoji — pictographs, their joiners, variation selectors, skin tones, keycaps and
// flags — with at least one pictograph. Text with a letter or a digit in it is not one.

#include <set>
#include <string>
#include <string_view>

namespace kalameh::tools {

class EmojiStrings {
 public:
  static bool IsEmojiOnly(std::string_view utf8);
  // Adds the emoji-only string literals of C++ source text.
  static void FromSource(std::string_view source, std::set<std::string>& out);
  // Adds the emoji-only strings of JSON text (values at any depth); throws on bad JSON.
  static void FromJson(std::string_view json, std::set<std::string>& out);
};

}  // namespace kalameh::tools
