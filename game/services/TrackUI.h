#pragma once
#include <memory>

#include "engine/content/Registry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/TheTuvrekPromotionManager.h"

namespace game {

// One tile of the promotion list: a game's name, description, icon and store button.
class TrackUI : public engine::Component {
  public:
    ENGINE_TYPE_NAME(TrackUI)

    using GameInfo = TheTuvrekPromotionManager::GameInfo;

    static constexpr float kFirstIconDelay = 0.2f;

    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Image> imaIcon;
    engine::Ref<engine::Button> buButtonDownload;
    // The first-enable icon load has been scheduled. Not a serialised field, so a copied tile starts anew.
    bool isLoadedIcon = false;

    const std::shared_ptr<const GameInfo>& GAME_INFO() const { return _gameinfo; }
    void GAME_INFO(std::shared_ptr<const GameInfo> game);

    void HandleOnUpdateGameinfoList();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    std::shared_ptr<const GameInfo> _gameinfo;
};

}  // namespace game
