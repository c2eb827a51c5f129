#pragma once
#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// The full-screen curtain behind every scene change. Show starts a fade in or out; the alpha then moves
// by the chosen step once per rendered frame while the curtain is shown, and IS_LOADING clears when the
// fade has gone past its end. The alphas are not clamped: they keep moving after the fade is done.
class Loading : public Popup {
  public:
    ENGINE_TYPE_NAME(Loading)

    enum class SPEED : int { fast = 0, normal = 1, slow = 2 };

    float fSpeedFast = 0.03f;
    float fSpeedNormal = 0.02f;
    float fSpeedSlow = 0.01f;
    float fSpeed = 0;  // the step in use; none before the first Show
    engine::Color cloBlack{0, 0, 0, 1};
    engine::Color cloWhite{1, 1, 1, 1};
    bool bFadeIn = true;
    bool isLoading = true;

    engine::Ref<engine::Image> imaLoading;
    engine::Ref<engine::Text> txtLoading;  // optional

    Loading() { ePopup = TheUIManager::POP_UP::loading; }

    // The first curtain created; a later one leaves it as it is. Null when there is none.
    static Loading* Instance();

    bool IS_LOADING() const { return isLoading; }
    void IS_LOADING(bool value) { isLoading = value; }

    // Starts a fade: in from nearly clear, or out from full black. The text colour is left as it is.
    void Show(bool _fadein, SPEED _speed);

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game

ENGINE_ENUM(game::Loading::SPEED, {"fast", 0}, {"normal", 1}, {"slow", 2})
