#pragma once
// PageProbe: lets the page's automation (the browser test) read where an object of the
// running game is and whether it shows, the way the headless runner's paths name it:
// from JavaScript, Module.ccall('kalameh_probe', 'string', ['string'], ['Canvas/Word'])
// gives {"shown":true,"x":...,"y":...,"scale":...}: its place in canvas units (origin at
// the centre, y up), its own horizontal scale and, for a label, "text"; or
// null when no object has that path; kalameh_key_for(letter) the same of the key that
// typing that letter would press now (null: none shows it); kalameh_saved() every key
// of the preference store as the run reads it ({"myEmtiyaz":25,...}). It only reads;
// the game never depends on it.

namespace platform {
class Engine;
}

namespace kalameh::web {

class PageProbe {
 public:
  // The engine the probe reads (nullptr: none; every path then reads as null).
  static void Attach(platform::Engine* engine);
};

}  // namespace kalameh::web
