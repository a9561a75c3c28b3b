// Drawing a busy scene offscreen with the software renderer: time per frame, and the
// textures made per frame once the scene is steady (expected: none).
//
// Run: build/<dir>/bench/kalameh_bench_render (KALAMEH_BENCH_PNG=FILE also writes the frame)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/RegisterPlatformTypes.h"
#include "platform/object/Engine.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RtlText.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;

GameObject& Element(platform::Engine& e, GameObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size) {
  GameObject& o = e.CreateUIObject(std::move(name), &parent);
  o.rectTransform()->setAnchoredPosition(at);
  o.rectTransform()->setSizeDelta(size);
  return o;
}

// A grid of key-like buttons with Persian letters, picture tiles, emoji, a turned and
// a scaled panel, and a counter label set again every frame.
platform::Text& BuildBusyScene(platform::Engine& e) {
  GameObject& canvas = e.CreateUIObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  Element(e, canvas, "Backdrop", {0, 0}, {1080, 1920}).AddComponent<platform::Image>().setColor({0.2f, 0.3f, 0.5f, 1});
  const char* letters[] = {"س", "ل", "ا", "م", "ک", "ه", "ر", "ز", "پ", "چ", "گ", "ژ"};
  for (int i = 0; i < 96; ++i) {
    GameObject& key =
        Element(e, canvas, "Key" + std::to_string(i), {-450.0f + (i % 8) * 128, -800.0f + (i / 8) * 130}, {110, 110});
    key.AddComponent<platform::Image>().setColor({0.95f, 0.9f, 0.8f, 1});
    key.AddComponent<platform::Button>();
    auto& label = Element(e, key, "Letter", {0, 0}, {110, 110}).AddComponent<platform::RtlText>();
    label.setText(letters[i % 12]);
    label.setFontSize(64);
  }
  const char* emoji[] = {"🪙", "🍎", "🐱", "🌙", "⭐", "🎁"};
  for (int i = 0; i < 12; ++i)
    Element(e, canvas, "Emoji" + std::to_string(i), {-450.0f + (i % 6) * 180, 850.0f - (i / 6) * 160}, {140, 140})
        .AddComponent<platform::Image>()
        .setPicture(platform::Picture::Emoji(emoji[i % 6]));
  GameObject& turned = Element(e, canvas, "Turned", {-250, 600}, {400, 160});
  turned.AddComponent<platform::Image>().setColor({0.9f, 0.4f, 0.3f, 1});
  turned.transform().setLocalRotationZ(12);
  auto& title = Element(e, turned, "Title", {0, 0}, {380, 140}).AddComponent<platform::RtlText>();
  title.setText("مرحله ۱۲۳ از ۵۱۳");
  GameObject& grown = Element(e, canvas, "Grown", {250, 600}, {200, 80});
  grown.AddComponent<platform::Image>().setColor({0.3f, 0.8f, 0.4f, 1});
  grown.transform().setLocalScale({1.5f, 1.5f, 1});
  return Element(e, canvas, "Coins", {250, 600}, {200, 80}).AddComponent<platform::Text>();
}

void BM_DrawBusySceneOffscreen(benchmark::State& state) {
  platform::Engine engine;
  platform::Text& coins = BuildBusyScene(engine);
  platform::sdl::OffscreenRenderer renderer;
  coins.setText("1250");
  renderer.Render(engine);  // the first frame makes every texture
  const auto before = renderer.scene().cache().created();
  for (auto _ : state) {
    coins.setText(std::to_string(1250));  // the coin counter sets its text every frame
    renderer.Render(engine);
  }
  state.counters["textures_per_frame"] = benchmark::Counter(
      static_cast<double>(renderer.scene().cache().created() - before), benchmark::Counter::kAvgIterations);
  state.counters["textures_first_frame"] = static_cast<double>(before);
  // KALAMEH_BENCH_PNG=FILE keeps the scene's picture, to look at what was measured.
  if (const char* keep = std::getenv("KALAMEH_BENCH_PNG")) {
    std::string why;
    if (!renderer.SavePng(keep, why)) state.SkipWithError(why.c_str());
  }
}
BENCHMARK(BM_DrawBusySceneOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::RegisterPlatformTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
