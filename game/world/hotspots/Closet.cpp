/*
 * Shows one group of objects while hiding the other. What counts as open is whether the open
 * look's main object is active in the hierarchy, and CloseOpen toggles from that reading. Open
 * does not store anything: a closet with a strID takes its first look from the preferences in
 * Awake, and they change only through isStotageState(bool).
 */
#include "game/world/hotspots/Closet.h"

#include "engine/storage/PlayerPrefs.h"

namespace game {

void Closet::ObjStatus::SetStatus(bool status) {
    if (engine::GameObject* main = objObjectStatus.get()) main->SetActive(status);
    for (const auto& ref : objShowing)
        if (engine::GameObject* object = ref.get()) object->SetActive(status);
}

bool Closet::ObjStatus::isShowing() const {
    engine::GameObject* main = objObjectStatus.get();
    return main && main->activeInHierarchy();
}

void Closet::ObjStatus::VisitFields(engine::FieldVisitor& v) {
    v("objObjectStatus", objObjectStatus);
    v("objShowing", objShowing);
}

void Closet::Open(bool open, bool) {
    thisOpenStatus.SetStatus(open);
    thisClosetatus.SetStatus(!open);
    // Read back rather than copied from the argument: Open(true) under an inactive parent leaves
    // this false.
    _isOpening = isOpening();
}

void Closet::CloseOpen() {
    Open(!isOpening(), false);
    _isOpening = isOpening();
}

bool Closet::isStotageState() const {
    // A key that was never written reads as 0, so such a closet starts closed.
    return engine::PlayerPrefs::GetInt(strID, 0) == 1;
}

void Closet::isStotageState(bool value) {
    engine::PlayerPrefs::SetInt(strID, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void Closet::ChangeObjHindingPos() {
    for (ObjStatus* look : {&thisOpenStatus, &thisClosetatus}) {
        engine::GameObject* main = look->objObjectStatus.get();
        // Without a main object there is no position to take over, so that look's other objects
        // stay where they are.
        if (!main) continue;
        engine::Vector3 at = main->transform().position();
        for (const auto& ref : look->objShowing)
            if (engine::GameObject* object = ref.get()) object->transform().position({at.x, at.y, 0});
    }
}

void Closet::Awake() {
    if (strID.empty()) return;
    bool stored = isStotageState();
    Open(stored, false);
    // Open has just set this from the hierarchy, which reads closed under an inactive parent, so
    // the stored value is put back over it.
    _isOpening = stored;
}

void Closet::VisitFields(engine::FieldVisitor& v) {
    v("strID", strID);
    v("thisOpenStatus", thisOpenStatus);
    v("thisClosetatus", thisClosetatus);
    v("_isOpening", _isOpening);
}

ENGINE_REGISTER_COMPONENT(Closet);

}  // namespace game
