#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/foundation/MySingleton.h"

namespace game {

// Darkens and clears the whole screen around a room change. One per chapter scene. Idle with its image
// hidden, fading, or finished dark: FadeIn leaves the image shown and opaque until the next FadeOut.
class CameraFader : public MySingleton<CameraFader> {
  public:
    ENGINE_TYPE_NAME(CameraFader)

    engine::Ref<engine::Image> fadeImage;
    float fadeDuration = 1.5f;
    bool isDone = false;

    // Screen to dark.
    void FadeIn();
    // Dark to clear; the image is hidden at the end.
    void FadeOut();

    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void Begin(float from, float to);
    engine::Routine IeFade(float from, float to);
};

}  // namespace game
