#pragma once
// WebPrefs: the browser build's preference store — a store that keeps its file in the
// page's memory (the SQLite store, writing in place) wrapped so that every Save also asks
// the page to copy that file into the browser's IndexedDB at once, where it outlives a
// reload or a closed tab.
//
// Implemented:
//   [x] every read and write, by the inner store unchanged (the browser build gives it
//       SqlitePrefs at /data/prefs.db, writing in place: Save() commits before it returns)
//   [x] after each Save, a call asking the page for a copy of /data to IndexedDB
//   [x] Trouble(): the page's (ReadOnly: IndexedDB refused at start; SaveFailing: the last
//       copy failed) outranks the inner store's
// Not implemented:
//   [ ] knowing when a copy is done: a tab killed before then loses that Save
//   [ ] the copy itself: the page makes it (web/index.html), one at a time
// Differs from the other targets:
//   - no thread: the desktop's SqlitePrefs writes on a worker, straight to its file
//   - what lasts is IndexedDB's copy, made after Save returns; SQLite's own transactions
//     only guard the file in the page's memory
//   - the game saves when the page is hidden or goes (WebGame), as the desktop does at exit
//
// The copy is the page's and finishes after Save returns (IndexedDB is asynchronous); the
// page says how its copies go, and Trouble() adds that to the inner store's own trouble:
// - IndexedDB refused at start (private browsing, storage switched off): the run plays
//   from memory and keeps nothing, so it can never overwrite saves it could not read —
//   told as a store that can only be read (ReadOnly), never as a damaged one;
// - a copy that fails later (quota): told as a failing save (SaveFailing) until a later
//   copy succeeds;
// - another tab of the game holds the saves (one writer per store, through the page's
//   Web Lock): this tab's saves stay in its memory, told as OpenElsewhere until the
//   lock comes to this tab.
// Reads and writes go to the inner store unchanged. Main thread only.

#include <functional>
#include <memory>

#include "platform/services/Prefs.h"

namespace platform {

class WebPrefs final : public Prefs {
 public:
  // saved runs after each Save of inner (the page's copy); pageTrouble reads how the
  // page's copies stand now (None when they go well).
  WebPrefs(std::unique_ptr<Prefs> inner, std::function<void()> saved, std::function<PrefsTrouble()> pageTrouble)
      : inner_(std::move(inner)), saved_(std::move(saved)), pageTrouble_(std::move(pageTrouble)) {}

  using Prefs::GetInt;
  std::int32_t GetInt(const std::string& key, std::int32_t def) const override { return inner_->GetInt(key, def); }
  std::string GetString(const std::string& key, const std::string& def) const override {
    return inner_->GetString(key, def);
  }
  void SetInt(const std::string& key, std::int32_t value) override { inner_->SetInt(key, value); }
  void SetString(const std::string& key, std::string_view value) override { inner_->SetString(key, value); }
  bool HasKey(const std::string& key) const override { return inner_->HasKey(key); }
  void DeleteKey(const std::string& key) override { inner_->DeleteKey(key); }
  void Save() override;
  std::vector<Entry> Entries() const override { return inner_->Entries(); }
  std::optional<std::string> ReplacedBecause() const override { return inner_->ReplacedBecause(); }
  // The page's trouble when it has one (its copies are what outlives the page), else the
  // inner store's.
  PrefsTrouble Trouble() const override;

 private:
  std::unique_ptr<Prefs> inner_;
  std::function<void()> saved_;
  std::function<PrefsTrouble()> pageTrouble_;
};

}  // namespace platform
