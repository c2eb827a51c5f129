#include "game/world/CameraFader.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraFader);

void CameraFader::FadeIn() {
    Begin(0, 1);
}

void CameraFader::FadeOut() {
    Begin(1, 0);
}

void CameraFader::Begin(float from, float to) {
    engine::Image* image = fadeImage.get();
    if (!image) {
        // Without its image the fader cannot cover anything; room loads must not wait on it forever.
        engine::Log::Warning("CameraFader: no fade image; the fade is skipped");
        isDone = true;
        return;
    }
    image->gameObject()->SetActive(true);
    StopAllRoutines();
    if (!isActiveAndEnabled()) {
        // A routine cannot run on an inactive host: finish at once so no waiter hangs.
        image->color.a = to;
        if (to == 0) image->gameObject()->SetActive(false);
        isDone = true;
        return;
    }
    StartRoutine(IeFade(from, to));
}

engine::Routine CameraFader::IeFade(float from, float to) {
    isDone = false;
    float elapsed = 0;
    engine::NextFrame nextFrame;
    while (elapsed < fadeDuration) {
        elapsed += engine::Time::deltaTime();
        float t = fadeDuration > 0 ? std::clamp(elapsed / fadeDuration, 0.f, 1.f) : 1.f;
        if (engine::Image* image = fadeImage.get()) image->color.a = from + (to - from) * t;
        co_await nextFrame;
    }
    if (engine::Image* image = fadeImage.get()) {
        image->color.a = to;
        if (to == 0) image->gameObject()->SetActive(false);
    }
    isDone = true;
}

void CameraFader::VisitFields(engine::FieldVisitor& v) {
    MySingleton::VisitFields(v);
    v("fadeImage", fadeImage);
    v("fadeDuration", fadeDuration);
}

}  // namespace game
