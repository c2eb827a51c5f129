#pragma once
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/TheEventManager.h"
#include "game/puzzles/Password.h"
#include "game/world/hotspots/Closet.h"

namespace game {

// Shows a closet open exactly while a puzzle is solved: at start, whenever its room becomes active, and a
// moment after the puzzle is solved.
class ClosetWithPasswordTracking : public engine::Component {
  public:
    ENGINE_TYPE_NAME(ClosetWithPasswordTracking)

    engine::Ref<Password> thisPassword;
    engine::Ref<Closet> thisFinalCloset;

    void UpdateClosetState();

    void Awake() override;
    void Start() override { UpdateClosetState(); }
    void OnEnable() override { UpdateClosetState(); }
    void OnDestroy() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    void HandleOnPasswordEvent(TheEventManager::PASSWORD_EVENTS e, Password* password);
};

}  // namespace game
