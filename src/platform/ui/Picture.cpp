/*
 * Builds every named picture through one constructor, which tests the name before moving it (kind_
 * is declared first), so an empty name becomes Kind::None.
 */
#include "platform/ui/Picture.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace platform {

Picture::Picture(Kind kind, std::string name)
    : kind_(name.empty() ? Kind::None : kind), name_(std::move(name)) {}

Picture Picture::File(std::string fileName) { return Picture(Kind::File, std::move(fileName)); }

Picture Picture::Emoji(std::string sequence) { return Picture(Kind::Emoji, std::move(sequence)); }

nlohmann::json ToFieldJson(const Picture& p) { return p.name(); }

}  // namespace platform
