#pragma once
#include <string>
#include <vector>

#include "engine/content/EnumInfo.h"
#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/MySingleton.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/Internet.h"

namespace game {

class Popup;

// The popup manager of the whole run. It sits on the persistent canvas that carries every popup, is the
// only way to show or hide one (always by id), keeps the shown popups in order so the back key closes the
// front one, ties the game state to whether a popup is on screen, opens the settings popup as the pause
// screen, points its canvas at each new scene's main camera and runs the periodic network check.
class TheUIManager : public MySingleton<TheUIManager> {
  public:
    ENGINE_TYPE_NAME(TheUIManager)

    enum class POP_UP : int {
        setting = 0,
        loading = 1,
        rate_us = 2,
        tutorial = 3,
        about_us = 4,
        note = 5,
        hint = 6,
        no_internet = 7,
        shop = 8,
        skip_puzzle = 9,
        free_golds = 11,
        DataError = 13,
        mission = 14,
    };

    static constexpr const char* kSortingLayer = "global_ui";
    static constexpr int kSortingOrder = 10000;

    // Every popup of the game; a lookup by id takes the first entry that is set and carries the id.
    std::vector<engine::Ref<Popup>> LIST_POP_UP;
    // Shown through ShowPopup and not yet hidden, oldest first; never the loading curtain, never twice.
    std::vector<engine::Ref<Popup>> LIST_SHOWING_POPUP;
    engine::Ref<engine::Canvas> thisCanvas;
    Internet thisInternet;

    engine::Event<> OnShownPoup;  // at the end of every ShowPopup
    engine::Event<> OnHidedPoup;  // after every hide and after HideAllPopup

    bool _isShowing = false;  // copy of IsShowing(), for the inspector
    float count = 0;          // the last frame rate CountFPS computed

    // Shows at once: the popup comes to the front and plays its show clip; the state becomes ShowingUI.
    void ShowPopup(POP_UP _popup);
    // The same after `_delay` seconds of real time.
    void ShowPopup(POP_UP _popup, float _delay);
    engine::Routine IeShowPopup(POP_UP _popup, float _delay);
    // Hides after `fTimeDelay` seconds of real time, never within the call (0 still waits a frame).
    void HidePopup(POP_UP _popup, float fTimeDelay);
    // Hides at once every shown popup but the loading curtain.
    void HideAllPopup();
    // Hides the popup shown last, if any.
    void HideFrontPopup();

    // A registered popup other than the loading curtain is active in the hierarchy.
    bool IsShowing() const;
    bool IsShowing(POP_UP _popup) const;

    void UpdateCameraForUICanvas();
    void UpdateCameraForUICanvas(engine::Camera* _camera);
    void OpenLink(const std::string& _link);
    // Shows the loading curtain as a fast fade-out.
    void Showloading();
    // Writes "FPS: N" into the text every 0.6 s of scaled time, without end. Start it on the manager.
    engine::Routine CountFPS(engine::Ref<engine::Text> _text);

    void CheckingInternet();
    engine::Routine IeCheckInternetStatus();

    // The first registered popup carrying the id, or null.
    Popup* FindPopup(POP_UP _popup) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

    static const char* NameOf(POP_UP _popup);

  private:
    engine::Routine IeHide(POP_UP _popup, float fTimeDelay);
    void HandleOnGameEvent(TheEventManager::GAME_EVENTS _event);
    void HandleUpdateShowingStatus();
    void Unlist(const Popup* popup);

    engine::WaitForSeconds _wait01{0.1f};
    engine::WaitForSeconds _wait05{0.5f};
};

}  // namespace game

ENGINE_ENUM(game::TheUIManager::POP_UP, {"setting", 0}, {"loading", 1}, {"rate_us", 2}, {"tutorial", 3},
            {"about_us", 4}, {"note", 5}, {"hint", 6}, {"no_internet", 7}, {"shop", 8}, {"skip_puzzle", 9},
            {"free_golds", 11}, {"DataError", 13}, {"mission", 14})
