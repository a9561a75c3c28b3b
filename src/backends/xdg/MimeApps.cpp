/*
 * Finds the desktop file ID for a MIME type by trying sources from the strongest choice to the
 * weakest, returning at the first ID whose entry can be located and loaded. The folders come from
 * the environment, and one line reader serves every kind of list, told only which group to look
 * in. Walking the entry files themselves is the last resort, since it loads each one it meets. A
 * file that cannot be opened lists no IDs, so the search just moves on.
 */
#include "backends/xdg/MimeApps.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "backends/xdg/DesktopEntry.h"

namespace platform {

namespace {

using Path = std::filesystem::path;

// Drops empty pieces: "a;;b;" gives "a" and "b", and an empty text gives none. When no separator
// is left, the end is clamped to the text's size, and start then passes it and ends the loop.
std::vector<std::string> SplitBy(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Unset and empty variables look the same to callers, so both lead to the defaults.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// With neither XDG_CONFIG_HOME nor HOME set there is no user folder, and the list starts with the
// system ones.
std::vector<Path> ConfigFolders() {
  std::vector<Path> folders;
  if (std::string home = Environment("XDG_CONFIG_HOME"); !home.empty()) folders.emplace_back(home);
  else if (std::string user = Environment("HOME"); !user.empty()) folders.push_back(Path(user) / ".config");
  std::string dirs = Environment("XDG_CONFIG_DIRS");
  for (const auto& dir : SplitBy(dirs.empty() ? "/etc/xdg" : dirs, ':')) folders.emplace_back(dir);
  return folders;
}

// "mimeapps.list" and, before it, one per desktop the session names ("gnome-mimeapps.list").
std::vector<std::string> ListNames() {
  std::vector<std::string> names;
  // "X-Foo:GNOME" gives x-foo-mimeapps.list, gnome-mimeapps.list, then mimeapps.list. The loop
  // copies each name because it is lower-cased in place.
  for (std::string desktop : SplitBy(Environment("XDG_CURRENT_DESKTOP"), ':')) {
    std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    names.push_back(desktop + "-mimeapps.list");
  }
  names.push_back("mimeapps.list");
  return names;
}

// Also strips '\r', so lists with Windows line ends match too. The result points into the caller's
// text and is valid only as long as that is.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The desktop file IDs listed for mimeType in one group of one file.
std::vector<std::string> Listed(const Path& file, std::string_view group, std::string_view mimeType) {
  std::ifstream in(file);
  bool inGroup = false;
  for (std::string line; std::getline(in, line);) {
    std::string_view text = Trim(line);
    // Every line starting with '[' switches the group on or off. For a lone "[", size() - 2 wraps
    // to a huge count that substr cuts to what is left, and the line matches no group.
    if (text.starts_with('[')) inGroup = text.substr(1, text.size() - 2) == group && text.ends_with(']');
    std::size_t equals = text.find('=');
    // The first line with this key decides: later lines for the same type in this file are not
    // read.
    if (inGroup && equals != std::string_view::npos && Trim(text.substr(0, equals)) == mimeType)
      return SplitBy(Trim(text.substr(equals + 1)), ';');
  }
  return {};
}

bool Installed(const std::string& id) {
  auto file = DesktopEntry::Locate(id);
  return file && DesktopEntry::Load(*file);
}

// File order outranks position in a list: all IDs of one file are tried before the next file is
// opened.
std::optional<std::string> FirstInstalled(const std::vector<Path>& files, std::string_view group,
                                          std::string_view mimeType) {
  for (const Path& file : files)
    for (const std::string& id : Listed(file, group, mimeType))
      if (Installed(id)) return id;
  return std::nullopt;
}

// The mimeapps.list files, most important first.
std::vector<Path> MimeAppsLists() {
  std::vector<Path> folders = ConfigFolders();
  for (const Path& apps : DesktopEntry::ApplicationFolders()) folders.push_back(apps);
  std::vector<Path> files;
  // Folders are the outer loop, so a plain mimeapps.list in the user's folder still comes before a
  // desktop-specific one in a system folder.
  for (const Path& folder : folders)
    for (const std::string& name : ListNames()) files.push_back(folder / name);
  return files;
}

std::vector<Path> InApplicationFolders(const char* name) {
  std::vector<Path> files;
  for (const Path& apps : DesktopEntry::ApplicationFolders()) files.push_back(apps / name);
  return files;
}

// "a/b-c.desktop" under an applications folder has the ID "a-b-c.desktop".
std::optional<std::string> ScanEntries(std::string_view mimeType) {
  for (const Path& apps : DesktopEntry::ApplicationFolders()) {
    // A fresh error for each folder: one that is missing or fails midway ends only its own walk,
    // and the next is still scanned.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(apps, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->path().extension() != ".desktop") continue;
      auto entry = DesktopEntry::Load(it->path());
      if (!entry || std::find(entry->mimeTypes().begin(), entry->mimeTypes().end(), mimeType) == entry->mimeTypes().end())
        continue;
      std::string id = it->path().lexically_relative(apps).string();
      std::replace(id.begin(), id.end(), '/', '-');
      // The caller receives only the ID, so it must lead back to a loadable entry through
      // Locate(), not just have come from one.
      if (Installed(id)) return id;
    }
  }
  return std::nullopt;
}

}  // namespace

// Every list's defaults are tried before any list's added associations, so a system-wide default
// wins over an association the user merely added.
std::optional<std::string> MimeApps::DefaultFor(std::string_view mimeType) {
  const std::vector<Path> lists = MimeAppsLists();
  if (auto id = FirstInstalled(lists, "Default Applications", mimeType)) return id;
  if (auto id = FirstInstalled(InApplicationFolders("defaults.list"), "Default Applications", mimeType)) return id;
  if (auto id = FirstInstalled(lists, "Added Associations", mimeType)) return id;
  if (auto id = FirstInstalled(InApplicationFolders("mimeinfo.cache"), "MIME Cache", mimeType)) return id;
  return ScanEntries(mimeType);
}

}  // namespace platform
