#include "game/foundation/TheDataManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureFileStore.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/GameLoop.h"
#include "game/foundation/KindOfDevice.h"
#include "game/foundation/Log.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TheDataManager);

engine::Event<> TheDataManager::OnGameDataChanged;
engine::Event<> TheDataManager::OnChapterDataChanged;
engine::Event<> TheDataManager::OnPlayerCoinChanged;
engine::Event<> TheDataManager::OnPlayerDataLoaded;

namespace {
const bool g_registered = (engine::StaticReset::Register([] { TheDataManager::ResetStatics(); }), true);
constexpr int kNeverSleep = -1;

const std::string& ChapterName(TheEnumManager::CHAPTER c) {
    static const std::string unknown = "?";
    const std::string* name = engine::EnumInfoOf<TheEnumManager::CHAPTER>().NameOf(static_cast<int>(c));
    return name ? *name : unknown;
}
}  // namespace

void TheDataManager::ResetStatics() {
    (void)g_registered;
    OnGameDataChanged.Clear();
    OnChapterDataChanged.Clear();
    OnPlayerCoinChanged.Clear();
    OnPlayerDataLoaded.Clear();
}

InfoGame* TheDataManager::InfoGameDataManager::Get(TheEnumManager::PLATFORM platform) const {
    for (InfoGame* info : _list)
        if (info && info->ePlatform == platform) return info;
    return nullptr;
}

std::shared_ptr<ChapterData> TheDataManager::GetChapterData(TheEnumManager::CHAPTER chapter) const {
    for (const auto& record : ListPlayerChapterData)
        if (record && record->eChapter == chapter) return record;
    return nullptr;
}

std::string TheDataManager::GetChapterDataNameFile(TheEnumManager::CHAPTER chapter) {
    switch (chapter) {
        case TheEnumManager::CHAPTER::chapter1:
            return strCHAPTER_DATA_1_NAMEFILE;
        case TheEnumManager::CHAPTER::chapter2:
            return strCHAPTER_DATA_2_NAMEFILE;
        case TheEnumManager::CHAPTER::chapter3:
            return strCHAPTER_DATA_3_NAMEFILE;
        default:
            return "";
    }
}

void TheDataManager::iPLAYER_COIN(engine::ObscuredInt value) {
    const int coins = value;
    if (coins == thisGamedata->iCOIN()) return;
    thisGamedata->iCOIN(coins);
    OnPlayerCoinChanged.Post();
}

void TheDataManager::ChargeAfterDelivery(int price) {
    if (SaveManager* saver = SaveManager::GetInstance()) saver->WritePendingFirst();
    iPLAYER_COIN(iPLAYER_COIN() - price);
}

bool TheDataManager::isFinishedGame() const {
    for (const auto& record : ListPlayerChapterData)
        if (!record || !record->IsFinished()) return false;
    return true;
}

// The scene gives the editor values; the settings (and so the command line) may switch the debug log on
// and choose the target store.
void TheDataManager::ApplySettings() {
    if (!bShowDebugLog) bShowDebugLog = engine::Settings::GetBool("debugLog", false);
    const std::string store = engine::Settings::GetString("store");
    if (store.empty()) return;
    int value = 0;
    if (engine::EnumInfoOf<TheEnumManager::PLATFORM>().ValueOf(store, value))
        INFO_GAME_MANAGER.eTargetStore = static_cast<TheEnumManager::PLATFORM>(value);
    else
        engine::Log::Warning("unknown store '" + store +
                             "' (google_play, amazon, appstore_ios or microsoft_store); keeping the scene's");
}

void TheDataManager::Awake() {
    ApplySettings();
    GameLoop::SetState(GameLoop::STATE::Loading);
    engine::Application::sleepTimeout(kNeverSleep);
    switch (KindOfDevice::eDevice()) {
        case KindOfDevice::DEVICE::tablet:
            ePhone = PHONE::tablet;
            break;
        case KindOfDevice::DEVICE::phone_21:
            ePhone = PHONE::phone21;
            break;
        default:
            ePhone = PHONE::phone16;
    }
    MySingleton<TheDataManager>::Awake();
    OnGameDataChanged.Subscribe<&TheDataManager::HandleOnGameDataChanged>(this);
    OnChapterDataChanged.Subscribe<&TheDataManager::HandleOnChapterDataChanged>(this);
}

// A copy destroyed in Awake is pending destruction and gets no Start, so it never loads a second set.
void TheDataManager::Start() {
    LoadPlayerData();
    GameLoop::SetState(GameLoop::STATE::Running);
}

void TheDataManager::OnDestroy() {
    MySingleton<TheDataManager>::OnDestroy();
    OnGameDataChanged.Unsubscribe<&TheDataManager::HandleOnGameDataChanged>(this);
    OnChapterDataChanged.Unsubscribe<&TheDataManager::HandleOnChapterDataChanged>(this);
    DetachChapterRecords();
}

void TheDataManager::DetachChapterRecords() {
    for (const auto& record : ListPlayerChapterData)
        if (record) record->UnsubscribeEvents();
}

void TheDataManager::LoadPlayerData() {
    std::shared_ptr<GameData> game = SaveManager::LoadData<GameData>(strGAME_DATA_NAMEFILE);
    thisGamedata = game ? game : std::make_shared<GameData>();
    thisGamedata->Init();

    DetachChapterRecords();  // records being replaced must not go on hearing the bus
    ListPlayerChapterData = {};
    for (TheEnumManager::CHAPTER chapter : TheEnumManager::kAllChapters) {
        const std::string file = GetChapterDataNameFile(chapter);
        std::shared_ptr<ChapterData> record = SaveManager::LoadData<ChapterData>(file);
        // Another chapter's record under this name would give one chapter two records, and its next save
        // would overwrite the other chapter's file.
        if (record && record->eChapter != chapter) {
            SaveManager::KeepUnreadable(file, "it holds the record of " + ChapterName(record->eChapter));
            record = nullptr;
        }
        if (!record) {
            record = std::make_shared<ChapterData>();
            record->Init(chapter);
        }
        record->Init();
        ListPlayerChapterData.push_back(record);
    }
    OnPlayerDataLoaded.Post();
}

// Ordered so that a crash at any step leaves the old game or the new one, with the gold kept either way:
// the chapter files go first; gameData is then replaced in one atomic write by the fresh record holding
// the carried-over gold (it is never deleted, so no moment of the folder lacks the gold); the preferences,
// which hold the old game's open closets, change last, once the records are on disk (a closet left open
// in a new game costs nothing, one closed behind a used-up key would block the old game).
void TheDataManager::ResetAllData() {
    Log::Info("reset player data");
    const int gold = thisGamedata->iCOIN();
    // Writes still queued would bring the deleted progress back a frame later.
    SaveManager* saver = SaveManager::GetInstance();
    if (saver) saver->DropPending(strGAME_DATA_NAMEFILE);
    for (const auto& record : ListPlayerChapterData) {
        if (!record) continue;
        if (saver) saver->DropPending(record->strChapterDataNameFile());
        record->Delete();
    }
    engine::SecureFileStore::Barrier();
    auto carried = std::make_shared<GameData>();
    carried->iCoinSerialized = gold;
    SaveManager::WriteRecordNow(carried, strGAME_DATA_NAMEFILE);
    engine::SecureFileStore::Flush();

    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(kPlayerGemKey, gold);
    engine::PlayerPrefs::Save();
    DetachChapterRecords();

    LoadPlayerData();
    thisGamedata->iCOIN(engine::PlayerPrefs::GetInt(kPlayerGemKey, 0));
    TheEventManager::TriggerGameEvents(TheEventManager::GAME_EVENTS::OnNewGame);
}

// A fresh game starts from its story, when the front end (its popups and curtain) is there to show it.
void TheDataManager::InspecterReset() {
    ResetAllData();
    if (!TheUIManager::GetInstance()) return;
    if (TheSceneManager* loader = TheSceneManager::GetInstance())
        loader->OpenScene(TheSceneManager::SCENE::Intro);
}

void TheDataManager::HandleOnGameDataChanged() {
    if (thisGamedata) thisGamedata->Save();
}

void TheDataManager::HandleOnChapterDataChanged() {
    Log::Info("SAVE CHAPTER DATA");
    if (auto record = CURRENT_CHAPTER_DATA()) record->Save();
}

void TheDataManager::VisitFields(engine::FieldVisitor& v) {
    MySingleton<TheDataManager>::VisitFields(v);
    v("eMode", eMode);
    v("eCurrentChapter", eCurrentChapter);
    v("bShowDebugUI", bShowDebugUI);
    v("bShowDebugLog", bShowDebugLog);
    v("isScreenShotCap", isScreenShotCap);
    v("isUnlockAllDoor", isUnlockAllDoor);
    v("isLoadingDataIsDone", isLoadingDataIsDone);
    v("INFO_GAME_MANAGER", INFO_GAME_MANAGER);
}

}  // namespace game
