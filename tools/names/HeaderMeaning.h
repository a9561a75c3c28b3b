#pragma once
// HeaderMeaning: what a component type is, as its header says it. By the code's
// convention a type's header opens (after `#pragma once`) with a comment whose first line
// reads `// Name: what it is`; the meaning is that statement up to the end of its first
// sentence, over however many comment lines it wraps.

#include <optional>
#include <string>
#include <string_view>

namespace kalameh::tools {

class HeaderMeaning {
 public:
  // The meaning that the header text gives `name`, without its final full stop; none when
  // the header does not open with a comment starting "name:" or says nothing after it.
  static std::optional<std::string> Of(std::string_view header, std::string_view name);

 private:
  // The opening comment's first paragraph, its lines joined by single spaces.
  static std::string OpeningParagraph(std::string_view header);
  // Text up to its first sentence's end (a full stop before a capital, or the end).
  static std::string FirstSentence(std::string_view text);
};

}  // namespace kalameh::tools
