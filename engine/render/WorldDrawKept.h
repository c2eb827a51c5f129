#pragma once

namespace engine {

class DrawList;
struct WorldDrawState;

// Rewrites last frame's world part of the list in place while its layout holds (the same cameras, the
// same renderers with the same layers and orders, each a single image quad that stays drawn or culled).
class WorldDrawKept {
  public:
    enum class Outcome {
        Unfit,   // the list was not touched: try RewriteAll
        Broken,  // the layout no longer holds, and the list is half rewritten: make it again
        Done
    };
    // Visits only the renderers that noted a change (RendererChanges) and the objects whose placement
    // stamp moved; fit while no camera, object name, sorting layer or shared sprite changed either.
    static Outcome RewriteChanged(WorldDrawState& s, DrawList& list);
    // Visits every renderer; false when the list must be made again.
    static bool RewriteAll(WorldDrawState& s, DrawList& list);
    // Notes what the kept part was made from, once it is whole again: the cameras, names and layers of
    // now, and the sprites in `spareSprites` (those the renderers draw, with repeats).
    static void NoteKept(WorldDrawState& s, const DrawList& list);
};

}  // namespace engine
