#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/MySingleton.h"

namespace game {

class HintDataBase;

// The in-game hint panel: a tab that sells the current room's next hint for gold and a tab that browses
// the hints shown so far in this scene. The world takes no input while it is open.
class TheUIHintManager : public MySingleton<TheUIHintManager> {
  public:
    ENGINE_TYPE_NAME(TheUIHintManager)

    static constexpr float kChosenTabAlpha = 1.0f;
    static constexpr float kOtherTabAlpha = 0.5f;

    engine::Ref<engine::GameObject> objMainPanel;
    engine::Ref<engine::GameObject> objPanel_NewHint;
    engine::Ref<engine::GameObject> objPanel_History;
    engine::Ref<engine::Button> buPanelNewHint;
    engine::Ref<engine::Button> buPanelHistory;
    engine::Ref<engine::Button> buWatchHint;
    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buHistoryHint_Next;
    engine::Ref<engine::Button> buHistory_Prev;
    engine::Ref<engine::Text> txtHintPrice;
    engine::Ref<engine::Text> txtHistoryIndex;
    engine::Ref<engine::Image> imaContent_NewHint;
    engine::Ref<engine::Image> imaContent_History;
    engine::Ref<engine::GameObject> objDoYouNeedHint;
    engine::Ref<engine::GameObject> objNothingHere;

    engine::Event<> OnUIStateChanged;

    int iHistoryIndex() const { return _historyIndex; }
    void iHistoryIndex(int index);  // also refreshes the position text
    void iHintPrice(int price);     // puts a number into the price text
    bool IsActive() const;
    void IsActive(bool active);

    void SetButton(engine::Button* bu);
    void UpdateUIPanelNewHints(bool lock);
    void UpdateWatchHintButton();
    void UpdateUIPanelHistory();
    void UpdateHintHistoryIndex();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void ChooseTab(bool newHint);
    void BuyCurrentHint();
    void ShowHistoryPicture(HintDataBase* hint);

    int _historyIndex = 0;
};

}  // namespace game
