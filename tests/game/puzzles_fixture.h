// Puzzles over the loaded records, an audio manager that records its effects, the popup manager with its
// note, and an analytics manager whose events are kept; puzzle ids are code-made assets.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsClient.h"
#include "game/foundation/PuzzleIDData.h"
#include "game/foundation/TheDataManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/puzzles/Password.h"
#include "game/services/TheAnalyticsManager.h"
#include "ui_fixture.h"

namespace puzzles_test {

using game::Password;
using PASSWORD_EVENTS = game::TheEventManager::PASSWORD_EVENTS;
using MODE = game::TheDataManager::MODE;
using ui_test::POP_UP;

// Keeps every event it is given, as "name:parameter=value".
class RecordingAnalytics : public engine::AnalyticsClient {
  public:
    // One line per logged event, in the order of the calls.
    std::vector<std::string> events;
    // Runs the callback before returning, so a caller has its answer at once and needs no further
    // frame.
    void CheckAndFixDependenciesAsync(std::function<void(engine::DependencyStatus)> done) override {
        done(engine::DependencyStatus::Available);
    }
    engine::AnalyticsApp DefaultApp() const override { return {"test"}; }
    // Parameters keep their order: an event "open" with a=1 and b=2 becomes "open:a=1:b=2", and
    // one without parameters is just "open".
    void LogEvent(const std::string& name,
                  const std::vector<engine::AnalyticsParameter>& parameters) override {
        std::string line = name;
        for (const auto& p : parameters) line += ":" + p.name + "=" + p.value;
        events.push_back(line);
    }
};

// Builds on the UI fixture and owns whatever the puzzles only point to, namely the id assets and
// the clips, so these last as long as the fixture.
class PuzzleTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        data = game::TheDataManager::GetInstance();
        unlockClip = audio_test::Effect("unlock");
        resetClip = audio_test::Effect("reset");
        hitClip = audio_test::Effect("hit");
        // The handler captures the fixture and stores the sender as a plain pointer, so a notice
        // does not keep its puzzle alive.
        game::TheEventManager::OnPasswordEvent.Subscribe(
            [this](PASSWORD_EVENTS e, Password* p) { notices.emplace_back(e, p); });
    }
    // The UI fixture is taken down first and the analytics client is dropped after it. The reset
    // also runs for tests that installed no client.
    void TearDown() override {
        UiTest::TearDown();
        engine::Analytics::Reset();
    }

    // The fixture keeps ownership and hands out a plain pointer. Growth of the vector moves the
    // owning pointers, not the assets, so earlier results stay valid.
    game::PuzzleIDData* PuzzleId(const std::string& id) {
        auto asset = std::make_unique<game::PuzzleIDData>();
        asset->strPUZZLE_ID(id);
        ids.push_back(std::move(asset));
        return ids.back().get();
    }

    // A puzzle of type P on a root object that is filled while inactive, then activated (its creation step).
    template <class P = Password>
    P* AddPuzzle(const std::string& id, const std::string& name = "Puzzle",
                 const std::function<void(P&)>& fill = nullptr) {
        engine::GameObject* object = engine::SceneManager::CreateGameObject(name);
        object->SetActive(false);
        P* puzzle = object->AddComponent<P>();
        // An empty id makes a puzzle without a data record.
        puzzle->_puzzleData = id.empty() ? nullptr : PuzzleId(id);
        puzzle->auUnlock = unlockClip.get();
        puzzle->auReset = resetClip.get();
        puzzle->auHitToObj = hitClip.get();
        // Runs after the default assignments and before activation, so a test can replace the id
        // or the clips and the creation step already sees the change.
        if (fill) fill(*puzzle);
        object->SetActive(true);
        return puzzle;
    }

    // An analytics manager that is already past its start-up check.
    RecordingAnalytics& AddAnalytics() {
        auto client = std::make_shared<RecordingAnalytics>();
        engine::Analytics::Install(client);
        auto* manager =
            engine::SceneManager::CreateGameObject("Analytics")->AddComponent<game::TheAnalyticsManager>();
        manager->isAnalyticsInitialized = true;
        // Keeping a share here guarantees that the returned reference stays valid for the rest of
        // the test.
        analytics = client;
        return *client;
    }

    // Asks the current chapter's saved status, not the puzzle object, so it tells whether an
    // unlock was written to the data.
    bool IsStored(const std::string& puzzleId) const {
        return data->CURRENT_CHAPTER_DATA()->thisTheStatusOfPuzzles.GetUnlocked(puzzleId);
    }

    // Counts by kind of event whoever sent it; the same event raised twice counts twice.
    int Notices(PASSWORD_EVENTS e) const {
        int n = 0;
        for (const auto& [event, sender] : notices)
            if (event == e) ++n;
        return n;
    }

    game::TheDataManager* data = nullptr;
    std::vector<std::unique_ptr<game::PuzzleIDData>> ids;
    std::unique_ptr<engine::AudioClip> unlockClip, resetClip, hitClip;
    std::vector<std::pair<PASSWORD_EVENTS, Password*>> notices;
    std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace puzzles_test
