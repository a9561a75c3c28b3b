#pragma once
// An application's desktop entry file (freedesktop.org's "*.desktop"): where the desktop
// keeps the command that opens a link with that application.
//
// Only what opening a link needs is read: the Exec, Name and MimeType keys of the
// "[Desktop Entry]" group. Any thread; no state is shared.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DesktopEntry {
 public:
  // The file of a desktop file ID such as "org.example.Store.desktop", searched in the
  // "applications" folders of $XDG_DATA_HOME (default ~/.local/share) and then
  // $XDG_DATA_DIRS (default /usr/local/share:/usr/share); "a-b.desktop" may also live at
  // "applications/a/b.desktop". None for an ID that is not a plain "*.desktop" file
  // name (a '/', say, so no ID can reach outside those folders) or that no folder holds.
  static std::optional<std::filesystem::path> Locate(std::string_view id);

  // Reads an entry; none when the file cannot be read or has no Exec key.
  static std::optional<DesktopEntry> Load(const std::filesystem::path& file);

  // The folders entries live in, most important first: "applications" in
  // $XDG_DATA_HOME, then in each of $XDG_DATA_DIRS (with their defaults).
  static std::vector<std::filesystem::path> ApplicationFolders();

  // The argument vector that opens uri, uri always within one argument (ExecSplitter
  // has the rules). None when Exec is malformed (an unclosed quote) or names no program.
  std::optional<std::vector<std::string>> CommandFor(const std::string& uri) const;

  const std::string& exec() const { return exec_; }
  const std::string& name() const { return name_; }
  // The MIME types the application says it opens (its MimeType key).
  const std::vector<std::string>& mimeTypes() const { return mimeTypes_; }

 private:
  DesktopEntry(std::filesystem::path file, std::string exec, std::string name);

  std::filesystem::path file_;
  std::string exec_;  // with the format's general escapes (\s, \n, \t, \r, \\) undone
  std::string name_;
  std::vector<std::string> mimeTypes_;
};

}  // namespace platform
