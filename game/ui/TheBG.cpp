/*
 * Copies the manager's current sprite into the image once, at Start, so a later choice is not
 * picked up; without a manager the sprite is cleared.
 */
#include "game/ui/TheBG.h"

#include "engine/content/FieldVisitor.h"
#include "game/ui/TheBGManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheBG);

void TheBG::Start() {
    engine::Image* image = imaBG.get();
    if (!image) return;
    const TheBGManager* manager = TheBGManager::GetInstance();
    image->sprite = manager ? manager->sprCurrentBG : nullptr;
}

void TheBG::VisitFields(engine::FieldVisitor& v) {
    v("imaBG", imaBG);
}

}  // namespace game
