#pragma once
// Splits the Exec value of a desktop entry into the argument vector that opens one link,
// by the desktop entry format's rules: arguments are separated by spaces; a double-quoted
// argument may hold spaces, and in it a backslash escapes '"', '`', '$' and '\'; outside
// quotes a backslash takes the next character as it is. Field codes outside quotes
// expand inside the argument they stand in: %u %U %f %F to the link (never split, however
// many spaces or quotes it holds), %c to the application's name, %k to its entry file, %%
// to "%"; %i and the deprecated codes expand to nothing. When Exec names no link code the
// link is added as the last argument. A fresh splitter per Exec value.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ExecSplitter {
 public:
  // The texts are read during Split() and must outlive it.
  ExecSplitter(const std::string& uri, const std::string& name, const std::string& entryFile);

  // The arguments; none for an unclosed quote or an Exec that names no program.
  std::optional<std::vector<std::string>> Split(std::string_view exec);

 private:
  std::size_t Quoted(std::string_view exec, std::size_t i);
  std::size_t Plain(std::string_view exec, std::size_t i);
  void FieldCode(char code);
  void Append(std::string_view text);
  void EndArgument();

  const std::string& uri_;
  const std::string& name_;
  const std::string& entryFile_;
  std::vector<std::string> args_;
  std::string current_;
  bool inArgument_ = false;  // a quoted empty argument ("") still counts
  bool quoted_ = false;
  bool sawUri_ = false;
};

}  // namespace platform
