/*
 * Fades a full-screen image by changing its alpha a fixed step per update. Show picks the step and
 * direction and raises isLoading, Update moves the alphas and clears the flag at the end, and
 * callers poll that flag. The first curtain to wake is kept as the shared instance.
 */
#include "game/ui/Loading.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/StaticReset.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Loading);

namespace {
engine::Ref<Loading>& TheInstance() {
    static engine::Ref<Loading> instance;
    // A static initialiser runs once, so repeated calls do not register the reset hook again.
    static const bool registered = (engine::StaticReset::Register([] { instance.reset(); }), true);
    (void)registered;
    return instance;
}
}  // namespace

Loading* Loading::Instance() {
    return TheInstance().get();
}

void Loading::Show(bool _fadein, SPEED _speed) {
    isLoading = true;
    switch (_speed) {
        case SPEED::slow:
            fSpeed = fSpeedSlow;
            break;
        case SPEED::normal:
            fSpeed = fSpeedNormal;
            break;
        case SPEED::fast:
            fSpeed = fSpeedFast;
            break;
    }
    bFadeIn = _fadein;
    // At the normal step of 0.02 a fade in goes from 0.001 to 1.001 in 50 updates and then counts
    // as done. The step is per update, so the duration follows the frame rate.
    cloBlack.a = _fadein ? 0.001f : 1.0f;
    if (engine::Image* image = imaLoading.get()) image->color = cloBlack;
}

void Loading::Awake() {
    Popup::Awake();
    if (!TheInstance()) TheInstance() = this;
}

void Loading::Update() {
    if (bFadeIn) {
        cloBlack.a += fSpeed;
        cloWhite.a += fSpeed;
        // Tested on every update, so once the alpha is past the end, a flag set to true by hand is
        // cleared again at the next one.
        if (cloBlack.a > 1) isLoading = false;
    } else {
        cloBlack.a -= fSpeed;
        cloWhite.a -= fSpeed;
        if (cloBlack.a <= 0) isLoading = false;
    }
    if (engine::Image* image = imaLoading.get()) image->color = cloBlack;
    if (engine::Text* text = txtLoading.get()) text->color = cloWhite;
}

void Loading::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("imaLoading", imaLoading);
    v("txtLoading", txtLoading);
}

}  // namespace game
