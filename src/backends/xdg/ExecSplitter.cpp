/*
 * Walks the Exec text once, passing each position to a quoted or an unquoted reader, both of which
 * add to the argument being built. A blank outside quotes closes that argument. Text from a field
 * code goes straight into it and is not read again, which keeps a link with spaces or quotes
 * whole.
 */
#include "backends/xdg/ExecSplitter.h"

#include <utility>

namespace platform {

ExecSplitter::ExecSplitter(const std::string& uri, const std::string& name, const std::string& entryFile)
    : uri_(uri), name_(name), entryFile_(entryFile) {}

std::optional<std::vector<std::string>> ExecSplitter::Split(std::string_view exec) {
  // Each reader returns the last index it used and ++i steps past it, so a two-character escape or
  // field code is consumed in one round.
  for (std::size_t i = 0; i < exec.size(); ++i) i = quoted_ ? Quoted(exec, i) : Plain(exec, i);
  if (quoted_) return std::nullopt;
  EndArgument();
  if (args_.empty()) return std::nullopt;
  // Without a link code, "app --open" becomes three arguments: app, --open and the link.
  if (!sawUri_) args_.push_back(uri_);
  return std::move(args_);
}

// Reads the character at i inside quotes; returns the index of the last one it used.
std::size_t ExecSplitter::Quoted(std::string_view exec, std::size_t i) {
  static constexpr std::string_view kEscapable = "\"`$\\";
  // Before any other character the backslash is ordinary text: "a\b" in quotes keeps all three
  // characters.
  bool escape = exec[i] == '\\' && i + 1 < exec.size() && kEscapable.find(exec[i + 1]) != std::string_view::npos;
  if (escape) {
    Append(exec.substr(i + 1, 1));
    return i + 1;
  }
  if (exec[i] == '"') quoted_ = false;
  else Append(exec.substr(i, 1));
  return i;
}

// Reads the character at i outside quotes; returns the index of the last one it used.
std::size_t ExecSplitter::Plain(std::string_view exec, std::size_t i) {
  char c = exec[i];
  bool hasNext = i + 1 < exec.size();
  if (c == ' ' || c == '\t' || c == '\n') {
    EndArgument();
  } else if (c == '"') {
    quoted_ = true;
    inArgument_ = true;
  } else if (c == '\\' && hasNext) {
    Append(exec.substr(++i, 1));
  } else if (c == '%' && hasNext) {
    // A '%' or backslash that ends the text has no partner, so it falls to the last branch and is
    // kept.
    FieldCode(exec[++i]);
  } else {
    Append(exec.substr(i, 1));
  }
  return i;
}

void ExecSplitter::FieldCode(char code) {
  switch (code) {
    case 'u': case 'U': case 'f': case 'F':
      Append(uri_);
      sawUri_ = true;
      break;
    case 'c': Append(name_); break;
    case 'k': Append(entryFile_); break;
    case '%': Append("%"); break;
    default: break;
  }
}

void ExecSplitter::Append(std::string_view text) {
  current_ += text;
  inArgument_ = true;
}

void ExecSplitter::EndArgument() {
  if (inArgument_) args_.push_back(std::move(current_));
  current_.clear();
  inArgument_ = false;
}

}  // namespace platform
