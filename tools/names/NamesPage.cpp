#include "NamesPage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

#include "HeaderMeaning.h"

namespace kalameh::tools {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool DeclaresClass(const fs::path& header, const std::string& name) {
  const std::regex declaration("\\b(class|struct)\\s+" + name + "(\\s+final)?\\s*[:{]");
  return std::regex_search(ReadFile(header), declaration);
}

// A table cell: a bar inside the text would end the cell.
std::string Cell(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

constexpr char kIntroduction[] =
    "# Component type names\n"
    "\n"
    "<!-- Written by tools/names/NamesPageTool.cpp: do not edit by hand. -->\n"
    "\n"
    "Every component type the game registers, by the name it is registered under, with what it is\n"
    "(the first sentence of its header's opening comment) and the header that declares it. Many\n"
    "names are Persian words written in Latin letters and some are misspelt on purpose; scenes,\n"
    "button bindings and the headless runner's `call` and `dump` use them, so they never change.\n"
    "\n"
    "This page is generated from the type registry. After adding a type or changing the opening\n"
    "comment of one, rewrite it from the checkout with\n"
    "\n"
    "    build/normal/tools/kalameh_names_page > docs/names.md\n"
    "\n"
    "The test `NamesPage.IsCurrent` fails while this page is stale and names each row that is\n"
    "missing or different.\n"
    "\n"
    "| Name | What it is | Header |\n"
    "|---|---|---|\n";

}  // namespace

NamesPage::NamesPage(const std::vector<std::string>& names, const fs::path& checkout) : checkout_(checkout) {
  const HeadersByFileName headers = Headers(checkout / "src");
  for (const std::string& name : names) rows_.push_back(rowOf(name, headers));
  std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
    const std::string la = Lowered(a.name), lb = Lowered(b.name);
    return la != lb ? la < lb : a.name < b.name;
  });
}

NamesPage::HeadersByFileName NamesPage::Headers(const fs::path& sources) {
  HeadersByFileName headers;
  for (const auto& entry : fs::recursive_directory_iterator(sources))
    if (entry.is_regular_file() && entry.path().extension() == ".h")
      headers[entry.path().filename().string()].push_back(entry.path());
  for (auto& [fileName, paths] : headers) std::sort(paths.begin(), paths.end());
  return headers;
}

fs::path NamesPage::headerOf(const std::string& name, const HeadersByFileName& headers) {
  const auto found = headers.find(name + ".h");
  if (found == headers.end()) {
    complaints_.push_back("`" + name + "` has no header " + name + ".h under src/");
    return {};
  }
  std::vector<fs::path> candidates = found->second;
  if (candidates.size() > 1)
    std::erase_if(candidates, [&](const fs::path& header) { return !DeclaresClass(header, name); });
  if (candidates.size() == 1) return candidates.front();
  std::string where;
  for (const fs::path& header : found->second) where += " " + fs::relative(header, checkout_).generic_string();
  complaints_.push_back("`" + name + "`: not one header of " + name + ".h declares it:" + where);
  return {};
}

NamesPage::Row NamesPage::rowOf(const std::string& name, const HeadersByFileName& headers) {
  Row row{name, {}, {}};
  const fs::path header = headerOf(name, headers);
  if (header.empty()) return row;
  row.file = fs::relative(header, checkout_).generic_string();
  if (std::optional<std::string> meaning = HeaderMeaning::Of(ReadFile(header), name))
    row.meaning = *meaning;
  else
    complaints_.push_back(row.file + " does not open with the comment `// " + name + ": what it is`");
  return row;
}

std::string NamesPage::RowText(const Row& row) {
  const std::string meaning = !row.meaning.empty() ? Cell(row.meaning)
                              : row.file.empty()
                                  ? "**unknown: no header found**"
                                  : "**unknown: the header does not open with `// " + row.name + ": what it is`**";
  const std::string file = row.file.empty() ? "**none**" : "[" + row.file + "](../" + row.file + ")";
  return "| `" + row.name + "` | " + meaning + " | " + file + " |\n";
}

std::string NamesPage::text() const {
  std::string page = kIntroduction;
  for (const Row& row : rows_) page += RowText(row);
  return page;
}

}  // namespace kalameh::tools
