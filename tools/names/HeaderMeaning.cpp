/*
 * Takes a type's meaning out of header text handed in by the caller. The opening comment's first
 * paragraph is joined into one line, its `name:` start is checked and cut off, and what remains is
 * cut at its first sentence.
 */
#include "HeaderMeaning.h"

#include <cctype>

namespace kalameh::tools {

namespace {

std::string_view Trimmed(std::string_view text) {
  // Counting '\r' as a blank lets headers with CRLF line ends read the same.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool IsCapital(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string HeaderMeaning::OpeningParagraph(std::string_view header) {
  std::string paragraph;
  bool inComment = false;
  while (!header.empty()) {
    const auto end = header.find('\n');
    const std::string_view line = Trimmed(header.substr(0, end));
    header = end == std::string_view::npos ? std::string_view{} : header.substr(end + 1);
    // Blank lines are skipped only before the comment; after it has begun, one fails the `//` test
    // below and ends the paragraph.
    if (!inComment && (line.empty() || line == "#pragma once")) continue;
    if (!line.starts_with("//")) break;
    const std::string_view words = Trimmed(line.substr(2));
    if (words.empty()) break;  // the blank comment line that ends the paragraph
    if (inComment) paragraph += ' ';
    paragraph += words;
    inComment = true;
  }
  return paragraph;
}

std::string HeaderMeaning::FirstSentence(std::string_view text) {
  // Written as i + 2 < size because size() - 2 would wrap round for texts under two characters. A
  // full stop inside "1.5" does not end the sentence, as no space follows it.
  for (std::size_t i = 0; i + 2 < text.size(); ++i)
    if (text[i] == '.' && text[i + 1] == ' ' && IsCapital(text[i + 2])) return std::string(text.substr(0, i));
  if (text.ends_with('.')) text.remove_suffix(1);
  return std::string(text);
}

std::optional<std::string> HeaderMeaning::Of(std::string_view header, std::string_view name) {
  const std::string paragraph = OpeningParagraph(header);
  const std::string_view opening = paragraph;
  // When the paragraph is just the name, the inner substr is empty and differs from ":", so the
  // result is none and the cut below stays in range.
  if (name.empty() || !opening.starts_with(name) || opening.substr(name.size()).substr(0, 1) != ":") return {};
  std::string meaning = FirstSentence(Trimmed(opening.substr(name.size() + 1)));
  if (meaning.empty()) return {};
  return meaning;
}

}  // namespace kalameh::tools
