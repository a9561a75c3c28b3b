#pragma once
// PageProbe: lets the page's automation (the browser test) read where an object of the
// running game is and whether it shows, the way the headless runner's paths name it:
// from JavaScript, Module.ccall('kalameh_probe', 'string', ['string'], ['Canvas/Word'])
// gives {"shown":true,"x":...,"y":...,"scale":...,"w":...,"h":...}: its place in canvas
// units (origin at the centre, y up), its own horizontal scale, its drawn size in canvas
// units and, for a label, "text"; or
// null when no object has that path; kalameh_key_for(letter) the same of the key that
// typing that letter would press now (null: none shows it); kalameh_saved() every key
// of the preference store as the run reads it ({"myEmtiyaz":25,...}); kalameh_ad_overlay()
// what the test ads show over the game: {"strip":"...","panel":{"title":"...","caption":"..."}},
// each null while it is hidden; kalameh_picture(sequence) the largest rasterization of
// an emoji picture so far, {"w":...,"h":...,"soft":...,"brighter":...} (its pixels, its
// soft edge pixels and how many of those are brighter than their coverage), null before
// any; kalameh_buttons() every shown button with its hit area's drawn size in canvas
// units ([{"path":"Canvas/Word","w":...,"h":...}, ...]). They only read; the game never
// depends on them.

namespace platform {
class Engine;
class FetchedPictures;
namespace sdl {
class AdOverlay;
}
}  // namespace platform

namespace kalameh::web {

class PageProbe {
 public:
  // The engine and the ad overlay the probe reads (nullptr: none; every path then reads
  // as null, and the overlay as hidden).
  static void Attach(platform::Engine* engine, const platform::sdl::AdOverlay* overlay);
  // The pictures kalameh_picture reads (nullptr: none; every picture reads as null).
  static void AttachPictures(const platform::FetchedPictures* pictures);
};

}  // namespace kalameh::web
