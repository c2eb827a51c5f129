#pragma once
#include <vector>

#include "engine/content/Registry.h"
#include "engine/render/Sprite.h"
#include "game/foundation/MySingleton.h"
#include "game/foundation/TheDataManager.h"

namespace game {

// Chooses one background picture for the device's screen class when it starts; TheBG components show it.
class TheBGManager : public MySingleton<TheBGManager> {
  public:
    ENGINE_TYPE_NAME(TheBGManager)

    // One row per screen class.
    class BG {
      public:
        TheDataManager::PHONE ePhone = TheDataManager::PHONE::phone16;
        engine::Sprite* _sprBG = nullptr;

        engine::Sprite* sprBG() const { return _sprBG; }
        void VisitFields(engine::FieldVisitor& v) {
            v("ePhone", ePhone);
            v("_sprBG", _sprBG);
        }
    };

    std::vector<BG> LIST_BG;
    engine::Sprite* sprCurrentBG = nullptr;

    // The first row for that screen class, or null.
    const BG* GetBG(TheDataManager::PHONE _phone) const;
    // Row 0's picture, replaced by the device's own row when there is one; no rows: no picture.
    void ChooseBG();

    void Start() override;
    // Chooses before the scene's backgrounds read the choice in their own start steps.
    int ExecutionOrder() const override { return kExecutionOrder; }
    static constexpr int kExecutionOrder = -100;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
