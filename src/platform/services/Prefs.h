#pragma once
// The preference store: named 32-bit integers and UTF-8 strings that outlive the run.
//
// A write is visible to every later read at once; Save() makes all writes so far
// durable, all of them or none: a crash keeps what some Save kept, never a part of one.
// A store may finish a Save after it returns (the desktop one writes on a thread of its
// own, so no frame waits on the disk); a crash then loses at most the Saves still on
// their way. A key holds one kind of value at a time: writing an int over a string
// replaces it, and reading a key as the other kind gives the default. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// What the player should be told about the store this run, if anything.
enum class PrefsTrouble {
  None,
  // The store found at start-up could not be used; a fresh one took its place.
  Replaced,
  // The store can be read but not written: this run's progress will not be kept.
  ReadOnly,
  // A save could not be written (a full disk, say); it is tried again at the next save.
  SaveFailing,
  // Another copy of the game holds the store (a second browser tab): this one keeps its
  // saves to itself until that one lets go.
  OpenElsewhere,
};

class Prefs {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  struct Entry {
    std::string key;
    Value value;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  virtual ~Prefs() = default;

  // The int under key; def when the key is missing or holds a string.
  virtual std::int32_t GetInt(const std::string& key, std::int32_t def) const = 0;
  std::int32_t GetInt(const std::string& key) const { return GetInt(key, 0); }
  // The string under key; def when the key is missing or holds an int.
  virtual std::string GetString(const std::string& key, const std::string& def) const = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetString(const std::string& key, std::string_view value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  // Deleting a missing key does nothing.
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void Save() = 0;
  // Every key with its value, in byte order of the keys.
  virtual std::vector<Entry> Entries() const = 0;

  // Why the store found at start-up could not be used and a fresh, empty one took its
  // place (an unreadable file, say); none when the store is the one that was there.
  // The store logs it when it happens; the game tells the player through Trouble().
  virtual std::optional<std::string> ReplacedBecause() const = 0;

  // The store's trouble as it stands now (a read-only store or a failing save outranks a
  // replacement). Read it on the main thread, as often as every frame.
  virtual PrefsTrouble Trouble() const { return ReplacedBecause() ? PrefsTrouble::Replaced : PrefsTrouble::None; }
};

}  // namespace platform
