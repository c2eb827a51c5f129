/*
 * Shows one game's texts and starts its icon load and its download link. The icon load is reached
 * by a delayed call queued at the first enable and by the manager's update event, and both end in
 * HandleOnUpdateGameinfoList. The stored game drives all of this, so a tile without one loads and
 * opens nothing.
 */
#include "game/services/TrackUI.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrackUI);

void TrackUI::GAME_INFO(std::shared_ptr<const GameInfo> game) {
    _gameinfo = std::move(game);
    // Null drops the stored game but leaves the texts already shown.
    if (!_gameinfo) return;
    if (txtName) txtName->text = _gameinfo->name;
    if (txtDes) txtDes->text = _gameinfo->des;
}

void TrackUI::Awake() {
    TheTuvrekPromotionManager::OnUpdateGameinfoList.Subscribe<&TrackUI::HandleOnUpdateGameinfoList>(this);
}

void TrackUI::OnDestroy() {
    TheTuvrekPromotionManager::OnUpdateGameinfoList.Unsubscribe<&TrackUI::HandleOnUpdateGameinfoList>(this);
}

void TrackUI::Start() {
    if (!buButtonDownload) return;
    engine::Ref<TrackUI> self(this);
    // The game is looked up at click time, so one assigned after this step is still used.
    buButtonDownload->onClick.Subscribe(this, nullptr, [self] {
        if (self && self->_gameinfo) self->_gameinfo->OpenDownloadLink();
    });
}

void TrackUI::OnEnable() {
    if (isLoadedIcon) return;
    // The list builder activates a copy before handing it its game, so an immediate load would
    // find none. The delay leaves time for that.
    Invoke("HandleOnUpdateGameinfoList", kFirstIconDelay);
    isLoadedIcon = true;
}

bool TrackUI::ReceiveInvoke(std::string_view method) {
    // The name must match the string given to Invoke in OnEnable, or the delayed load never runs.
    if (method != "HandleOnUpdateGameinfoList") return false;
    HandleOnUpdateGameinfoList();
    return true;
}

void TrackUI::HandleOnUpdateGameinfoList() {
    engine::GameObject* go = gameObject();
    // A tile that a rebuild is about to remove loads nothing.
    if (!go || !go->activeInHierarchy() || go->isPendingDestroy() || !_gameinfo) return;
    StartRoutine(_gameinfo->IeLoadSprite(imaIcon));
}

void TrackUI::VisitFields(engine::FieldVisitor& v) {
    v("txtName", txtName);
    v("txtDes", txtDes);
    v("imaIcon", imaIcon);
    v("buButtonDownload", buButtonDownload);
}

}  // namespace game
