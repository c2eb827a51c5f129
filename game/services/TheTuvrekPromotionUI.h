#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/services/TrackUI.h"

namespace game {

// The list of promotion tiles: rebuilt from the feed, one copy of the template tile per game of the running
// platform, whenever a feed was read and when the list starts.
class TheTuvrekPromotionUI : public engine::Component {
  public:
    ENGINE_TYPE_NAME(TheTuvrekPromotionUI)

    engine::Ref<engine::GameObject> objThisGameobject;
    engine::Ref<engine::GameObject> objTrackUISample;
    engine::Ref<engine::GameObject> tranGroup;
    std::vector<engine::Ref<TrackUI>> ListTrackUI;
    engine::Vector3 fTracklocalScale{1, 1, 1};

    void UpdateTrackUI();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
