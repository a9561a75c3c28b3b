#pragma once
// The desktop's choice of application for a MIME type such as "x-scheme-handler/myket",
// read the way freedesktop.org's "Association between MIME types and applications"
// says, in this process (no helper program, so asking costs a few file reads):
//
//   1. the [Default Applications] of every mimeapps.list (and "<desktop>-mimeapps.list"
//      for each desktop in $XDG_CURRENT_DESKTOP), in $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS,
//      then the "applications" folders of $XDG_DATA_HOME and $XDG_DATA_DIRS;
//   2. the older defaults.list of those "applications" folders;
//   3. any installed application that says it handles the type: the [Added
//      Associations] of those lists, the mimeinfo.cache files, then each entry's
//      MimeType key.
//
// An application named but not installed (no entry file, no Exec) is passed over.
// Any thread; nothing is kept between calls.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class MimeApps {
 public:
  // The desktop file ID of the application that opens mimeType; none when there is none.
  static std::optional<std::string> DefaultFor(std::string_view mimeType);
};

}  // namespace platform
