#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/world/PuzzleRoom.h"
#include "game/world/hotspots/Closet.h"
#include "game/world/hotspots/Item.h"
#include "game/world/hotspots/ThePartOfItemManager.h"

namespace game {

class Password;

// A cabinet: takes its items (saying "locked" after every giving), then opens its puzzle room while the
// puzzle is unsolved, and afterwards opens and closes on each tap.
class Cabinet : public Item {
  public:
    ENGINE_TYPE_NAME(Cabinet)

    class ThePasswordUI {
      public:
        engine::Ref<PuzzleRoom> thisPuzzleRoom;
        engine::Ref<Password> thisPassword;

        bool isContainPassword() const;
        void LoadUI() const;
        void VisitFields(engine::FieldVisitor& v);
    };

    engine::Ref<Closet> thisCloset;
    ThePartOfItemManager thisPart;
    ThePasswordUI thisPasswordUI;
    engine::AudioClip* auClose = nullptr;
    engine::AudioClip* auOpen = nullptr;

    Cabinet() { isNeedToZoom = true; }

    void Start() override;
    void OnClicked() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
