/*
 * Replaces the door's room change with the end of the chapter. The finished mark is made before
 * the outro is requested, so a missing scene loader does not cost the player the mark.
 */
#include "game/world/hotspots/Chapter1_FinalDoor.h"

#include "game/flow/TheSceneManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"

namespace game {

void Chapter1_FinalDoor::GoIntoTheDoor() {
    TheDataManager* data = TheDataManager::GetInstance();
    std::shared_ptr<ChapterData> chapter =
        data ? data->GetChapterData(TheEnumManager::CHAPTER::chapter1) : nullptr;
    // A second walk through the gate finds the mark and does not save again. Without a data
    // manager or chapter record this step is skipped and the outro still opens.
    if (chapter && !chapter->IsFinished()) chapter->IsFinished(true);  // marks and saves
    TheSceneManager* loader = TheSceneManager::GetInstance();
    if (!loader) {
        Log::Info("Chapter1_FinalDoor: no scene loader, the outro is not opened");
        return;
    }
    loader->OpenScene(TheSceneManager::SCENE::Outro);
}

ENGINE_REGISTER_COMPONENT(Chapter1_FinalDoor);

}  // namespace game
