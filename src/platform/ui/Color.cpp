/*
 * Converts a colour to a four-number JSON array and back. Reading fills a temporary first, so a
 * bad fourth entry leaves out unchanged rather than half written.
 */
#include "platform/ui/Color.h"

#include "platform/object/FieldJson.h"

namespace platform {

nlohmann::json ToFieldJson(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

bool FromFieldJson(const nlohmann::json& j, Color& out) {
  Color c;
  if (!j.is_array() || j.size() != 4 || !FromFieldJson(j[0], c.r) || !FromFieldJson(j[1], c.g) ||
      !FromFieldJson(j[2], c.b) || !FromFieldJson(j[3], c.a))
    return false;
  out = c;
  return true;
}

}  // namespace platform
