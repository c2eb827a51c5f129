#pragma once
#include <vector>

namespace engine {

class SpriteRenderer;

// The sprite renderers whose fields were assigned since the world pass last looked, each listed once: the
// pass reads only these instead of every renderer in the scene. A destroyed renderer leaves a null.
class RendererChanges {
  public:
    static void Note(SpriteRenderer* r);
    static void Forget(SpriteRenderer* r);
    static const std::vector<SpriteRenderer*>& pending();
    // The pass has seen them all; the list keeps its capacity.
    static void Clear();
    static void Reset();
};

}  // namespace engine
