#pragma once
// NamesPage: docs/names.md, the page where a newcomer reads the component type names at a
// glance. Many are Persian words in Latin letters, some misspelt (`gamemaneger3`,
// `SweepContoroller`), and a name never changes: scenes, bindings and the headless
// runner's paths use it. Each row gives a registered name, what the type is (HeaderMeaning
// of its header) and the header's path, found as the one `<Name>.h` under src/.
//
// A name the page cannot explain is a complaint, and its row says so in bold, so the page
// never carries an invented meaning.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kalameh::tools {

class NamesPage {
 public:
  struct Row {
    std::string name;
    std::string meaning;  // empty when the header gives none
    std::string file;     // relative to the checkout; empty when no header was found
  };

  // names: the registered type names; checkout: the folder holding src/.
  NamesPage(const std::vector<std::string>& names, const std::filesystem::path& checkout);

  // By name, ignoring case.
  const std::vector<Row>& rows() const { return rows_; }
  // A name with no header, or whose header does not open with its meaning.
  const std::vector<std::string>& complaints() const { return complaints_; }
  // The page, as Markdown.
  std::string text() const;

 private:
  using HeadersByFileName = std::map<std::string, std::vector<std::filesystem::path>>;
  static HeadersByFileName Headers(const std::filesystem::path& sources);
  // The one header of the name among those of its file name (the one declaring the class
  // when several share the file name); empty, with a complaint, when there is none or more.
  std::filesystem::path headerOf(const std::string& name, const HeadersByFileName& headers);
  Row rowOf(const std::string& name, const HeadersByFileName& headers);
  static std::string RowText(const Row& row);

  std::filesystem::path checkout_;
  std::vector<Row> rows_;
  std::vector<std::string> complaints_;
};

}  // namespace kalameh::tools
