/*
 * Reads and writes work on a live map, and saving copies that whole map into a second one. Changes
 * since the last save therefore show in the live entries but not in the saved ones.
 */
#include "backends/scripted/HeadlessPrefs.h"

namespace platform {

namespace {

std::vector<Prefs::Entry> ToEntries(const std::map<std::string, Prefs::Value>& values) {
  std::vector<Prefs::Entry> out;
  out.reserve(values.size());
  for (const auto& [key, value] : values) out.push_back({key, value});
  return out;
}

}  // namespace

std::int32_t HeadlessPrefs::GetInt(const std::string& key, std::int32_t def) const {
  auto it = live_.find(key);
  if (it == live_.end()) return def;
  // A key holding the other type gives null here, so the default is returned as if the key were
  // absent.
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : def;
}

std::string HeadlessPrefs::GetString(const std::string& key, const std::string& def) const {
  auto it = live_.find(key);
  if (it == live_.end()) return def;
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : def;
}

void HeadlessPrefs::SetInt(const std::string& key, std::int32_t value) { live_[key] = value; }

void HeadlessPrefs::SetString(const std::string& key, std::string_view value) { live_[key] = std::string(value); }

bool HeadlessPrefs::HasKey(const std::string& key) const { return live_.count(key) != 0; }

void HeadlessPrefs::DeleteKey(const std::string& key) { live_.erase(key); }

// Copying everything also drops keys deleted since the last save from the snapshot.
void HeadlessPrefs::Save() { saved_ = live_; }

std::vector<Prefs::Entry> HeadlessPrefs::Entries() const { return ToEntries(live_); }

std::vector<Prefs::Entry> HeadlessPrefs::SavedEntries() const { return ToEntries(saved_); }

}  // namespace platform
