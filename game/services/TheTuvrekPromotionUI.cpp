/*
 * Keeps a row of promotion tiles in step with the manager's game list by copying a template object
 * under a group object. The manager's update event and the component's own start step both lead to
 * UpdateTrackUI, which destroys the tiles of the last build and makes new ones. ListTrackUI
 * carries the tiles from one build to the next, so a rebuild knows what to remove.
 */
#include "game/services/TheTuvrekPromotionUI.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheTuvrekPromotionUI);

void TheTuvrekPromotionUI::Awake() {
    TheTuvrekPromotionManager::OnUpdateGameinfoList.Subscribe<&TheTuvrekPromotionUI::UpdateTrackUI>(this);
}

void TheTuvrekPromotionUI::OnDestroy() {
    TheTuvrekPromotionManager::OnUpdateGameinfoList.Unsubscribe<&TheTuvrekPromotionUI::UpdateTrackUI>(this);
}

void TheTuvrekPromotionUI::Start() {
    // Read before the rebuild below, which writes this scale onto each copy. Without a template
    // the field keeps its loaded or default value.
    if (objTrackUISample) fTracklocalScale = objTrackUISample->transform().localScale();
    UpdateTrackUI();
}

void TheTuvrekPromotionUI::UpdateTrackUI() {
    TheTuvrekPromotionManager* manager = TheTuvrekPromotionManager::Instance.get();
    if (!manager) return;
    // The old tiles go even when the template or the group turns out to be missing, while a
    // missing manager returns earlier and leaves them in place.
    for (engine::Ref<TrackUI>& tile : ListTrackUI)
        if (tile) engine::Destroy(tile->gameObject());
    ListTrackUI.clear();
    if (!objTrackUISample || !tranGroup) {
        engine::Log::Warning(
            "[TheTuvrekPromotionUI] the template tile or the group is missing: no tiles are built");
        return;
    }
    if (manager->thisPlatformInfo) {
        for (const TheTuvrekPromotionManager::GameInfo& game : manager->thisPlatformInfo->GetList()) {
            engine::GameObject* copy = engine::Instantiate(objTrackUISample.get(), &tranGroup->transform());
            if (!copy) continue;
            copy->name("Tile" +
                       std::to_string(ListTrackUI.size() + 1));  // distinct names, so a tile is addressable
            copy->transform().localScale(fTracklocalScale);
            // The template is hidden at the end of a build, so each copy is switched on
            // explicitly.
            copy->SetActive(true);
            TrackUI* tile = copy->GetComponent<TrackUI>();
            if (!tile) continue;
            // The tile gets a shared copy of the entry, not a pointer into the manager's list, so
            // a later change of that list cannot leave it dangling.
            tile->GAME_INFO(std::make_shared<const TheTuvrekPromotionManager::GameInfo>(game));
            ListTrackUI.push_back(tile);
        }
    }
    objTrackUISample->SetActive(false);
}

void TheTuvrekPromotionUI::VisitFields(engine::FieldVisitor& v) {
    v("objThisGameobject", objThisGameobject);
    v("objTrackUISample", objTrackUISample);
    v("tranGroup", tranGroup);
    v("fTracklocalScale", fTracklocalScale);
}

}  // namespace game
