// Texts and emoji become pictures: white glyphs for any colour, lines stacked, emoji
// sequences joined into one colour glyph.

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/TextRasterizer.h"

namespace kalameh::test {

using platform::sdl::BaseDirection;

// Most tests here compare sizes rather than pixels. The rasterizer hands over each surface to its
// caller, so measure frees what it is given, and tests that hold a surface themselves free it when
// done.
class TextRasterizerTest : public ::testing::Test {
 protected:
  struct Size {
    int w = 0, h = 0;
  };
  Size textSize(const std::string& text, int px = 40) {
    return measure(raster.RenderText(text, BaseDirection::RightToLeft, px));
  }
  Size emojiSize(const std::string& sequence) { return measure(raster.RenderEmoji(sequence)); }
  static Size measure(SDL_Surface* s) {
    // No picture is measured as 0 x 0, which is how the tests see that an empty text gives none.
    if (!s) return {};
    Size size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
  }

  platform::sdl::SdlFonts fonts;
  // Built from fonts, so it must stay declared after it; members are constructed in order of
  // declaration and destroyed in reverse.
  platform::sdl::TextRasterizer raster{fonts};
};

TEST_F(TextRasterizerTest, GlyphsAreWhiteSoOnePictureServesEveryColour) {
  SDL_Surface* s = raster.RenderText("سلام", BaseDirection::RightToLeft, 60);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(SDL_LockSurface(s), 0);
  int inked = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      // The pitch is in bytes and may include padding, so it is divided by 4 to step through
      // 32-bit pixels instead of using the width.
      SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
      // Only fully opaque pixels are compared; the smoothed edges of a glyph are left out.
      if (a == 255) {
        ++inked;
        EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 255, 255}));
      }
    }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  EXPECT_GT(inked, 50);
}

TEST_F(TextRasterizerTest, LinesStackAndGrowWithTheSizeAndNothingGivesNoPicture) {
  Size one = textSize("سکه"), two = textSize("سکه\n۱۵"), big = textSize("سکه", 80);
  EXPECT_GT(one.w, 0);
  EXPECT_EQ(two.h, 2 * one.h);
  // Doubling the size should about double the picture; asking for one and a half times leaves room
  // for rounding.
  EXPECT_GT(big.h, one.h * 3 / 2);
  EXPECT_GT(big.w, one.w * 3 / 2);
  EXPECT_EQ(textSize("").w, 0);
}

TEST_F(TextRasterizerTest, AParagraphWrapsBetweenWordsToItsWidthAndShrinksOnlyWhenAWordCannotFit) {
  const std::string sentence = "این یک جمله بلند فارسی است که باید شکسته شود";
  const int full = raster.LineWidth(sentence, BaseDirection::RightToLeft, 40);
  const Size one = textSize("سکه");
  // Half the full width would need a break exactly in the middle; the extra 20 pixels let it fall
  // between words and still give two lines.
  SDL_Surface* wrapped = raster.RenderText(sentence, BaseDirection::RightToLeft, 40, full / 2 + 20);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_LE(wrapped->w, full / 2 + 20);
  EXPECT_EQ(wrapped->h, 2 * one.h);  // two lines at the size asked for
  SDL_FreeSurface(wrapped);
  // One word wider than the width: the size goes down instead of cutting the word.
  SDL_Surface* word = raster.RenderText("مرحله", BaseDirection::RightToLeft, 40, 30);
  ASSERT_NE(word, nullptr);
  EXPECT_LE(word->w, 30);
  EXPECT_LT(word->h, one.h);
  SDL_FreeSurface(word);
  // Wrapped lines taller than the height: smaller until they fit.
  SDL_Surface* boxed = raster.RenderText(sentence, BaseDirection::RightToLeft, 40, full / 3, one.h * 2);
  ASSERT_NE(boxed, nullptr);
  EXPECT_LE(boxed->h, one.h * 2);
  EXPECT_LE(boxed->w, full / 3);
  SDL_FreeSurface(boxed);
}

TEST_F(TextRasterizerTest, AnEmojiSequenceBecomesOneColourGlyphAtTheFontsStrike) {
  Size single = emojiSize("👨");
  // The three people are linked by U+200D, the zero-width joiner; drawn unjoined they would be
  // about three times as wide as one.
  Size family = emojiSize("👨\u200D👩\u200D👧");
  EXPECT_GT(single.h, 100);  // the one bitmap strike, about 109 pixels
  EXPECT_GT(family.w, 0);
  EXPECT_LT(family.w, single.w * 3 / 2);  // joined, not three faces side by side
  EXPECT_EQ(emojiSize("").w, 0);
}

}  // namespace kalameh::test
