/*
 * Finds a desktop entry file by its id and turns its Exec line into a command for a URI. Locate()
 * searches the application folders in order and returns the first match, Load() reads the file's
 * main group into an entry, and CommandFor() has ExecSplitter split the stored line. Nothing is
 * cached: each Locate() reads the environment and the disk again.
 */
#include "backends/xdg/DesktopEntry.h"

#include "backends/xdg/ExecSplitter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace platform {

namespace {

// The user's folder comes before the shared ones, and Locate() takes the first match, so a user's
// entry hides a shared one of the same id. An empty variable counts as unset: with only
// HOME=/home/u, the list starts with /home/u/.local/share/applications.
std::vector<std::filesystem::path> Folders() {
  std::vector<std::filesystem::path> folders;
  const char* home = std::getenv("HOME");
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) folders.emplace_back(dataHome);
  else if (home && *home) folders.push_back(std::filesystem::path(home) / ".local/share");
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  std::string_view dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = std::min(dirs.find(':', start), dirs.size());
    // Empty parts are skipped: "/a::/b" gives /a and /b.
    if (end > start) folders.emplace_back(dirs.substr(start, end - start));
    start = end + 1;
  }
  for (auto& folder : folders) folder /= "applications";
  return folders;
}

bool IsPlainId(std::string_view id) {
  constexpr std::string_view kSuffix = ".desktop";
  // The suffix alone is no id; something must stand before it.
  if (id.size() <= kSuffix.size() || id.substr(id.size() - kSuffix.size()) != kSuffix) return false;
  // A slash is refused because folder / id would let an absolute path replace the folder.
  return id.front() != '.' && id.find('/') == std::string_view::npos && id.find('\0') == std::string_view::npos;
}

// "a-b-c.desktop" in folder: folder/a-b-c.desktop, else folder/a/b-c.desktop, and so on.
std::optional<std::filesystem::path> LocateIn(const std::filesystem::path& folder, std::string_view id) {
  // With an error_code, a missing or unreadable folder counts as not found instead of throwing.
  std::error_code error;
  std::filesystem::path direct = folder / id;
  if (std::filesystem::is_regular_file(direct, error)) return direct;
  // Each dash may stand for a folder boundary. For "a-b-c.desktop" this tries folder a with
  // "b-c.desktop", where the recursion also tries a/b/c.desktop, and then folder a-b with
  // "c.desktop".
  for (std::size_t dash = id.find('-'); dash != std::string_view::npos; dash = id.find('-', dash + 1)) {
    std::filesystem::path sub = folder / id.substr(0, dash);
    if (!std::filesystem::is_directory(sub, error)) continue;
    if (auto found = LocateIn(sub, id.substr(dash + 1))) return found;
  }
  return std::nullopt;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Undoes the escapes every string value of the format may carry.
std::string UnescapeValue(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    char next = value[++i];
    switch (next) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default:  // not a general escape: the Exec quoting rules read it
        out += '\\';
        out += next;
        break;
    }
  }
  return out;
}

// "a;b;c;" as its parts, empty ones left out.
std::vector<std::string> SplitList(std::string_view value) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start < value.size();) {
    std::size_t end = std::min(value.find(';', start), value.size());
    if (end > start) parts.emplace_back(value.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::vector<std::filesystem::path> DesktopEntry::ApplicationFolders() { return Folders(); }

DesktopEntry::DesktopEntry(std::filesystem::path file, std::string exec, std::string name)
    : file_(std::move(file)), exec_(std::move(exec)), name_(std::move(name)) {}

std::optional<std::filesystem::path> DesktopEntry::Locate(std::string_view id) {
  if (!IsPlainId(id)) return std::nullopt;
  for (const auto& folder : Folders())
    if (auto found = LocateIn(folder, id)) return found;
  return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntry::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::optional<std::string> exec;
  std::string name;
  std::vector<std::string> mimeTypes;
  bool inMainGroup = false;
  for (std::string line; std::getline(in, line);) {
    std::string_view text = Trim(line);
    // Any other header ends the main group, so the Exec of an action's group does not replace the
    // main one.
    if (text.starts_with('[')) inMainGroup = text == "[Desktop Entry]";
    std::size_t equals = text.find('=');
    if (!inMainGroup || equals == std::string_view::npos) continue;
    std::string_view key = Trim(text.substr(0, equals));
    // Trimmed before unescaping, so a space written as \s at either end survives.
    std::string value = UnescapeValue(Trim(text.substr(equals + 1)));
    // Keys must match whole, so a translated "Name[fa]" is passed over; when a key repeats, the
    // last value wins.
    if (key == "Exec") exec = std::move(value);
    else if (key == "Name") name = std::move(value);
    else if (key == "MimeType") mimeTypes = SplitList(value);
  }
  // Exec is the one required key, though it may be empty; without a Name the entry loads with an
  // empty name.
  if (!exec) return std::nullopt;
  DesktopEntry entry(file, std::move(*exec), std::move(name));
  entry.mimeTypes_ = std::move(mimeTypes);
  return entry;
}

std::optional<std::vector<std::string>> DesktopEntry::CommandFor(const std::string& uri) const {
  return ExecSplitter(uri, name_, file_.string()).Split(exec_);
}

}  // namespace platform
