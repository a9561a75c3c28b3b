// Texts and emoji become pictures: white glyphs for any colour, lines stacked, emoji
// sequences joined into one colour glyph.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/TextRasterizer.h"

namespace kalameh::test {

using platform::sdl::BaseDirection;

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
    if (!s) return {};
    Size size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
  }

  platform::sdl::SdlFonts fonts;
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
      SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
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
  EXPECT_GT(big.h, one.h * 3 / 2);
  EXPECT_GT(big.w, one.w * 3 / 2);
  EXPECT_EQ(textSize("").w, 0);
}

TEST_F(TextRasterizerTest, AParagraphWrapsBetweenWordsToItsWidthAndShrinksOnlyWhenAWordCannotFit) {
  const std::string sentence = "این یک جمله بلند فارسی است که باید شکسته شود";
  const int full = raster.LineWidth(sentence, BaseDirection::RightToLeft, 40);
  const Size one = textSize("سکه");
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

TEST_F(TextRasterizerTest, BelowItsSmallestSizeTextIsCutAfterItsLastWholeWordThatFitsWithAnEllipsis) {
  const std::string ellipsis = "\u2026";
  struct Case {
    std::string text;
    BaseDirection base;
  };
  const Case cases[] = {{"This is a test advertisement from the test ad network.", BaseDirection::FromText},
                        {"این یک تبلیغ آزمایشی از شبکه\u200Cی تبلیغات آزمایشی است.", BaseDirection::FromText}};
  for (const Case& c : cases) {
    const int width = raster.LineWidth(c.text, c.base, 28) / 3;
    const int lineHeight = textSize("سکه", 28).h;
    for (int rows : {1, 2}) {
      const platform::sdl::TextRasterizer::Fitted f = raster.Fit(c.text, c.base, 38, width, lineHeight * rows + lineHeight / 2, 28);
      EXPECT_EQ(f.pixelSize, 28) << "it shrank to its floor and no further";
      ASSERT_EQ(f.lines.size(), static_cast<std::size_t>(rows)) << c.text;
      std::string shown;
      for (const auto& line : f.lines) {
        EXPECT_LE(raster.LineWidth(line.text, line.base, 28), width) << line.text;
        shown += (shown.empty() ? "" : " ") + line.text;
      }
      const std::string& last = f.lines.back().text;
      ASSERT_GE(last.size(), ellipsis.size());
      EXPECT_EQ(last.substr(last.size() - ellipsis.size()), ellipsis) << last;
      // What shows is the text's beginning, cut at a space: one more word would not fit.
      const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
      EXPECT_EQ(c.text.rfind(kept, 0), 0u) << kept;
      ASSERT_EQ(c.text[kept.size()], ' ') << kept;
      const std::size_t next = c.text.find(' ', kept.size() + 1);
      const std::string longer = last.substr(0, last.size() - ellipsis.size()) +
                                 c.text.substr(kept.size(), next - kept.size()) + ellipsis;
      EXPECT_GT(raster.LineWidth(longer, f.lines.back().base, 28), width) << longer;
    }
  }
  // Without a floor the same text shrinks until it fits whole.
  const std::string text = cases[0].text;
  const auto whole = raster.Fit(text, BaseDirection::FromText, 38, raster.LineWidth(text, BaseDirection::FromText, 28) / 3,
                                textSize("سکه", 28).h);
  EXPECT_LT(whole.pixelSize, 28);
  for (const auto& line : whole.lines) EXPECT_EQ(line.text.find(ellipsis), std::string::npos);
}

TEST_F(TextRasterizerTest, AnEmojiSequenceBecomesOneColourGlyphAtTheFontsStrike) {
  Size single = emojiSize("👨");
  Size family = emojiSize("👨\u200D👩\u200D👧");
  EXPECT_GT(single.h, 100);  // the one bitmap strike, about 109 pixels
  EXPECT_GT(family.w, 0);
  EXPECT_LT(family.w, single.w * 3 / 2);  // joined, not three faces side by side
  EXPECT_EQ(emojiSize("").w, 0);
}

// The white square is drawn in two greys, a darker ring round a lighter middle: an edge
// pixel's straight colour is one of them, not that colour times its coverage.
TEST_F(TextRasterizerTest, AnEmojisEdgePixelsKeepTheirColourAsStraightAlpha) {
  SDL_Surface* s = raster.RenderEmoji("⬜");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(SDL_LockSurface(s), 0);
  int darkestDrawn = 255, edges = 0, brighterThanCoverage = 0;
  std::vector<int> edgeGreys;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
      if (a == 255) darkestDrawn = std::min<int>(darkestDrawn, r);
      if (a == 0 || a == 255) continue;
      ++edges;
      if (std::max({r, g, b}) > a) ++brighterThanCoverage;
      if (a >= 32) edgeGreys.push_back(std::min({r, g, b}));
    }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  ASSERT_GT(edges, 20);
  EXPECT_GT(brighterThanCoverage, edges / 2);
  ASSERT_FALSE(edgeGreys.empty());
  // Rounded from a fraction of a level at the faintest edges: a few levels of slack.
  const int darkestEdge = *std::min_element(edgeGreys.begin(), edgeGreys.end());
  EXPECT_GE(darkestEdge, darkestDrawn - 4) << "the darkest drawn grey is " << darkestDrawn;
}

}  // namespace kalameh::test
