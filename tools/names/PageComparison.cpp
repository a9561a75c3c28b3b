/*
 * Compares two texts of a page by cutting each into lines, keying the table rows by name and
 * looking for differences in two passes. RowDifferences matches rows by key wherever they stand,
 * then TextDifference walks the remaining lines in order. Neither pass notices the order of rows,
 * so Differences adds a general sentence when the texts are unequal but both passes find nothing.
 */
#include "PageComparison.h"

#include <map>

namespace kalameh::tools {

namespace {

// Takes auto because Line is private to PageComparison and cannot be named here. When a key
// repeats, its last row wins.
std::map<std::string, std::string> RowsByKey(const auto& lines) {
  std::map<std::string, std::string> rows;
  for (const auto& line : lines)
    if (!line.key.empty()) rows[line.key] = line.text;
  return rows;
}

}  // namespace

std::vector<PageComparison::Line> PageComparison::Lines(std::string_view page) {
  std::vector<Line> lines;
  // A final line break leaves an empty last line, so a page that lost it differs too.
  for (std::size_t start = 0;;) {
    const auto end = page.find('\n', start);
    std::string text(page.substr(start, end == std::string_view::npos ? end : end - start));
    std::string key;
    // The name starts at offset 3, just past the opening: "| `Foo` | x" closes at 6 and gives Foo.
    // Without a closing backtick the key stays empty and the line counts as text.
    if (text.starts_with("| `")) {
      const auto close = text.find('`', 3);
      if (close != std::string::npos) key = text.substr(3, close - 3);
    }
    lines.push_back({std::move(key), std::move(text)});
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> PageComparison::RowDifferences(const std::vector<Line>& committed,
                                                        const std::vector<Line>& generated) {
  const auto have = RowsByKey(committed), want = RowsByKey(generated);
  std::vector<std::string> out;
  for (const auto& [key, text] : want) {
    const auto found = have.find(key);
    if (found == have.end())
      out.push_back("lacks `" + key + "`: " + text);
    else if (found->second != text)
      out.push_back("has `" + key + "` as\n    " + found->second + "\n  where it now reads\n    " + text);
  }
  for (const auto& [key, text] : have)
    if (!want.contains(key)) out.push_back("lists `" + key + "`, which is not registered");
  return out;
}

std::string PageComparison::TextDifference(const std::vector<Line>& committed, const std::vector<Line>& generated) {
  std::vector<const Line*> have, want;
  for (const Line& line : committed)
    if (line.key.empty()) have.push_back(&line);
  for (const Line& line : generated)
    if (line.key.empty()) want.push_back(&line);
  // Lines pair up by position, so one inserted line shifts all after it; stopping at the first
  // mismatch avoids reporting each shifted line.
  for (std::size_t i = 0; i < have.size() || i < want.size(); ++i) {
    const std::string mine = i < have.size() ? have[i]->text : "(nothing)";
    const std::string theirs = i < want.size() ? want[i]->text : "(nothing)";
    if (mine != theirs) return "has the text \"" + mine + "\" where it now reads \"" + theirs + "\"";
  }
  return {};
}

std::vector<std::string> PageComparison::Differences(std::string_view committed, std::string_view generated) {
  if (committed == generated) return {};
  const std::vector<Line> have = Lines(committed), want = Lines(generated);
  std::vector<std::string> out = RowDifferences(have, want);
  if (std::string text = TextDifference(have, want); !text.empty()) out.push_back(std::move(text));
  // Same rows and the same text around them, yet not the same page: the rows' order.
  if (out.empty())
    out.push_back("has its rows in another order than the generator's (by name, ignoring case), or one twice");
  return out;
}

}  // namespace kalameh::tools
