#pragma once
// Picture: a named image asset — an image file (by its file name among the game's
// pictures) or an emoji sequence drawn from the colour emoji font. A value type: copy it
// freely. An empty name is no picture at all; an element with no picture draws only its
// colour (an Image) or nothing (a RawImage).

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

class Picture {
 public:
  enum class Kind { None, File, Emoji };

  Picture() = default;
  // An image file, e.g. "coin.png". An empty name gives no picture.
  static Picture File(std::string fileName);
  // A sequence of emoji code points in UTF-8, e.g. "🪙". An empty sequence gives no picture.
  static Picture Emoji(std::string sequence);

  Kind kind() const { return kind_; }
  // The file name or the emoji sequence; "" for no picture.
  const std::string& name() const { return name_; }
  bool isNone() const { return kind_ == Kind::None; }
  explicit operator bool() const { return !isNone(); }
  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  Picture(Kind kind, std::string name);
  Kind kind_ = Kind::None;
  std::string name_;
};

// The dump shows a picture by its name ("" for none). The name alone does not tell a
// file from an emoji, so there is no way back from the dump.
nlohmann::json ToFieldJson(const Picture& p);

}  // namespace platform
