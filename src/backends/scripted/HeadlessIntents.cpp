/*
 * Notes the attempt first, so the result cannot affect what is recorded.
 */
#include "backends/scripted/HeadlessIntents.h"

namespace platform {

bool HeadlessIntents::startView(const std::string& uri, const std::string& package) {
  attempts_.push_back(uri + " " + (package.empty() ? "-" : package));
  return !failing_;
}

}  // namespace platform
