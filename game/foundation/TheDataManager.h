#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/storage/Obscured.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/GameData.h"
#include "game/foundation/InfoGame.h"
#include "game/foundation/MySingleton.h"
#include "game/foundation/TheEnumManager.h"
#include "game/foundation/TheGeneric.h"

namespace game {

// Owns the player's records for the whole run: loads them when the launch scene starts, keeps the gold
// balance, resets everything for a new game, holds the game-info assets and carries the debug switches.
class TheDataManager : public MySingleton<TheDataManager> {
  public:
    ENGINE_TYPE_NAME(TheDataManager)

    enum class MODE : int { release = 0, debug = 1 };
    enum class PHONE : int { phone16 = 0, phone21 = 1, tablet = 2 };

    // The game-info asset of each store build, and the store this build is made for.
    class InfoGameDataManager : public TheGeneric<InfoGame*> {
      public:
        TheEnumManager::PLATFORM eTargetStore = TheEnumManager::PLATFORM::google_play;

        TheEnumManager::PLATFORM eTARGET_STORE() const { return eTargetStore; }
        using TheGeneric<InfoGame*>::Get;
        InfoGame* Get(TheEnumManager::PLATFORM platform) const;
        InfoGame* CURRENT() const { return Get(eTargetStore); }

        void VisitFields(engine::FieldVisitor& v) override {
            TheGeneric<InfoGame*>::VisitFields(v);
            v("eTargetStore", eTargetStore);
        }
    };

    static constexpr const char* strGAME_DATA_NAMEFILE = "gameData";
    static constexpr const char* strCHAPTER_DATA_1_NAMEFILE = "chapter1";
    static constexpr const char* strCHAPTER_DATA_2_NAMEFILE = "chapter2";
    static constexpr const char* strCHAPTER_DATA_3_NAMEFILE = "chapter3";
    static constexpr const char* kPlayerGemKey = "player_gem";

    MODE eMode = MODE::release;
    PHONE ePhone = PHONE::phone16;
    TheEnumManager::CHAPTER eCurrentChapter = TheEnumManager::CHAPTER::chapter1;
    bool bShowDebugUI = false;
    bool bShowDebugLog = false;  // set here, or by the "debugLog" setting
    bool isScreenShotCap = false;
    bool isUnlockAllDoor = false;
    bool isLoadingDataIsDone = false;

    static engine::Event<> OnGameDataChanged;
    static engine::Event<> OnChapterDataChanged;
    static engine::Event<> OnPlayerCoinChanged;
    static engine::Event<> OnPlayerDataLoaded;

    InfoGameDataManager INFO_GAME_MANAGER;
    GameConfig GAME_CONFIG;
    std::vector<std::shared_ptr<ChapterData>> ListPlayerChapterData;

    MODE eMODE() const { return eMode; }
    TheEnumManager::CHAPTER CURRENT_CHAPTER() const { return eCurrentChapter; }
    void CURRENT_CHAPTER(TheEnumManager::CHAPTER chapter) { eCurrentChapter = chapter; }
    const std::shared_ptr<GameData>& GAME_DATA() const { return thisGamedata; }
    std::shared_ptr<ChapterData> CURRENT_CHAPTER_DATA() const { return GetChapterData(eCurrentChapter); }
    std::shared_ptr<ChapterData> GetChapterData(TheEnumManager::CHAPTER chapter) const;
    static std::string GetChapterDataNameFile(TheEnumManager::CHAPTER chapter);

    // The gold balance, kept in the global record; a change saves it and raises OnPlayerCoinChanged.
    engine::ObscuredInt iPLAYER_COIN() const { return thisGamedata->iCOIN(); }
    void iPLAYER_COIN(engine::ObscuredInt value);
    // Takes a price once what it bought has been saved ahead of it: a crash between the two can only leave
    // the player something for free, never charged for nothing.
    void ChargeAfterDelivery(int price);

    InfoGame* CURRENT() const { return INFO_GAME_MANAGER.CURRENT(); }
    bool isFinishedGame() const;

    static void TriggerChapterDataChanged() { OnChapterDataChanged.Post(); }
    static void TriggerGameDataChanged() { OnGameDataChanged.Post(); }

    void LoadPlayerData();
    void ResetAllData();    // new game: fresh records, the gold balance kept
    void InspecterReset();  // editor command "Reset all data"

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    int ExecutionOrder() const override { return kExecutionOrder; }
    void VisitFields(engine::FieldVisitor& v) override;

    // Records are loaded before any other manager's first frame reads them.
    static constexpr int kExecutionOrder = -1000;
    static void ResetStatics();

  private:
    void HandleOnGameDataChanged();
    void HandleOnChapterDataChanged();
    void DetachChapterRecords();
    void ApplySettings();

    std::shared_ptr<GameData> thisGamedata = std::make_shared<GameData>();
};

}  // namespace game

ENGINE_ENUM(game::TheDataManager::MODE, {"release", 0}, {"debug", 1})
ENGINE_ENUM(game::TheDataManager::PHONE, {"phone16", 0}, {"phone21", 1}, {"tablet", 2})
