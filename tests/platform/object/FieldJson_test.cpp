// Setting a field from its dump form takes back exactly what the dump shows for the type
// and refuses, with the value untouched, what the type cannot hold.

#include "platform/object/FieldJson.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ui/AudioClip.h"
#include "platform/ui/Color.h"

namespace platform {
namespace {

using nlohmann::json;

// Tries to set a value of type T from JSON and tells whether it was taken, checking both outcomes
// on the way. A taken value must dump back to the same JSON, and a refused one must leave the
// earlier value as it was. The tests therefore only state which inputs each type accepts, and pass
// their own starting value where a silent change would otherwise go unseen.
template <class T>
bool Takes(const json& j, T before = T{}) {
  T value = before;
  const bool took = FromFieldJson(j, value);
  if (took) {
    EXPECT_EQ(ToFieldJson(value), j) << "took " << j.dump() << " but shows another value";
  } else {
    EXPECT_TRUE(value == before) << "a refused " << j.dump() << " changed the value";
  }
  return took;
}

TEST(FieldJsonTest, NumbersAreRefusedWhereTheTypeCannotHoldThemExactly) {
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_TRUE(Takes<int>(json(-2147483647 - 1)));
  EXPECT_FALSE(Takes<int>(json(2147483648LL)));
  EXPECT_FALSE(Takes<int>(json(1.5)));
  EXPECT_FALSE(Takes<int>(json(true)));
  EXPECT_FALSE(Takes<std::uint8_t>(json(-1)));
  EXPECT_FALSE(Takes<std::uint8_t>(json(256)));
  EXPECT_TRUE(Takes<std::int64_t>(json(1099511627776LL)));
  // This double is exactly the float nearest to one third, so nothing is lost. 0.1 below has no
  // exact float and would dump back as about 0.100000001.
  EXPECT_TRUE(Takes<float>(json(0.3333333432674408)));
  EXPECT_FALSE(Takes<float>(json(0.1)));
  EXPECT_FALSE(Takes<float>(json(1e300)));
  EXPECT_TRUE(Takes<double>(json(0.1)));
  EXPECT_FALSE(Takes<bool>(json(1)));
}

TEST(FieldJsonTest, LettersAndTextsTakeOnlyWhatTheirUtf16FormKeeps) {
  EXPECT_TRUE(Takes<char16_t>(json("\u0628")));
  // Starts from 'x' so that an empty text has to change the letter; left alone, it would dump as
  // "x".
  EXPECT_TRUE(Takes<char16_t>(json(""), u'x'));
  EXPECT_FALSE(Takes<char16_t>(json("\u0628\u0627")));
  EXPECT_FALSE(Takes<char16_t>(json("\U0001FA99")));  // two UTF-16 units
  EXPECT_TRUE(Takes<std::u16string>(json("\u0633\u0644\u0627\u0645 \U0001FA99")));
  EXPECT_FALSE(Takes<std::u16string>(json("\xC3")));  // truncated UTF-8
  EXPECT_FALSE(Takes<std::string>(json(3)));
}

TEST(FieldJsonTest, ListsAndShapesAreTakenWholeOrNotAtAll) {
  EXPECT_TRUE(Takes<std::vector<int>>(json::array({1, 2, 3})));
  // The first element is valid and the second is not. The old list {9} must survive, so no element
  // may be stored before all have been read.
  EXPECT_FALSE(Takes<std::vector<int>>(json::array({1, "2"}), {9}));
  EXPECT_TRUE(Takes<std::vector<bool>>(json::array({true, false})));
  EXPECT_TRUE(Takes<std::vector<std::u16string>>(json::array({"\u0628", ""})));
  // The whole number -2 is fine for a float, as nlohmann json compares integers and floats by
  // value.
  EXPECT_TRUE(Takes<Vec3>(json::array({1.5, -2, 0.25})));
  EXPECT_FALSE(Takes<Vec2>(json::array({1, 2, 3})));
  EXPECT_TRUE(Takes<Color>(json::array({0.5, 0.25, 1, 1})));
  EXPECT_FALSE(Takes<Color>(json::array({0.5, 0.25, 1})));
  EXPECT_TRUE(Takes<AudioClip>(json("click")));
  // Starts from a named clip, so a null that cleared it would be noticed.
  EXPECT_FALSE(Takes<AudioClip>(json(nullptr), AudioClip("click")));
}

}  // namespace
}  // namespace platform
