#pragma once
#include <memory>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/MySingleton.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

// The chapter-selection screen: one button per chapter with its lock mark and name. A chapter that is
// unlocked and not finished opens; any other explains itself with a note. Settings, free gold and back to
// the menu sit beside them. Nothing here plays a sound.
class MainCode_LevelSelection : public MySingleton<MainCode_LevelSelection> {
  public:
    ENGINE_TYPE_NAME(MainCode_LevelSelection)

    // One chapter's button. The lock and the name are set once, when the screen starts.
    class ChapterUI {
      public:
        TheEnumManager::CHAPTER eChapter = TheEnumManager::CHAPTER::chapter1;
        engine::Ref<engine::Button> buChapter;
        engine::Ref<engine::GameObject> objLock;
        engine::Ref<engine::Text> txtChapterName;
        std::shared_ptr<ChapterData> thisChapterData;  // looked up by Init, not content

        // Looks the record up, wires the button to ClickMe (owned by `owner`), shows the lock while the
        // chapter is locked and writes the chapter's name.
        void Init(const engine::Object* owner);
        void ClickMe();
        void VisitFields(engine::FieldVisitor& v);
    };

    std::vector<ChapterUI> LIST_CHAPTER_UI;
    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buSetting;
    engine::Ref<engine::Button> buFreeGolds;

    // The handler of the three screen buttons.
    void SetButton(engine::Button* bu);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    static void ShowFreeGolds();
};

}  // namespace game
