// The reachability probe's tries and their real-time spacing, and the no-internet popup: its texts and back
// button on showing and after checks, the check button and the back button.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "game/ui/Internet.h"
#include "game/ui/NoInternet.h"
#include "ui_fixture.h"

namespace {
using namespace ui_test;
using STATUS = game::Internet::STATUS;
using game::NoInternet;

// The device's answers, one per question, the last one repeated; each question's real time is kept.
class ScriptedNetwork {
  public:
    explicit ScriptedNetwork(std::vector<bool> answers) : answers_(std::move(answers)) {
        engine::Reachability::SetProviderForTests([this] {
            asked.push_back(engine::Time::unscaledTime());
            const size_t i = std::min(asked.size() - 1, answers_.size() - 1);
            return answers_[i] ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                               : engine::NetworkReachability::NotReachable;
        });
    }
    ~ScriptedNetwork() { engine::Reachability::Reset(); }
    void Answer(std::vector<bool> answers) {
        answers_ = std::move(answers);
        asked.clear();
    }
    std::vector<float> asked;

  private:
    std::vector<bool> answers_;
};

class Host : public engine::Component {};

class InternetProbe : public UiTest {};

struct ProbeCase {
    const char* name;
    std::vector<bool> answers;
    float timeScale;
    std::vector<float> askedAt;  // seconds after the start
    STATUS result;
    float resultAt;
};

TEST_F(InternetProbe, TriesUpToThreeTimesOneRealSecondApartAndReportsTheOutcome) {
    const ProbeCase cases[] = {
        {"network at the first try", {true}, 1, {0}, STATUS::ready, 0},
        {"network back at the third try", {false, false, true}, 1, {0, 1, 2}, STATUS::ready, 2},
        {"no network at all", {false, false, false}, 1, {0, 1, 2}, STATUS::no_internet, 3},
        {"no network while scaled time stands still", {false}, 0, {0, 1, 2}, STATUS::no_internet, 3},
    };
    const float frame = 1.5f / 60;
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedNetwork network(c.answers);
        engine::Time::timeScale(c.timeScale);
        auto* host = engine::SceneManager::CreateGameObject("Host")->AddComponent<Host>();
        game::Internet probe;
        probe.eSTATUS = STATUS::no_internet;  // a new check starts over
        const float start = engine::Time::unscaledTime();
        host->StartRoutine(probe.IeChecking());
        float settledAt = 0;
        for (int i = 0; i < 400 && probe.eSTATUS == STATUS::checking; ++i) {
            Step();
            settledAt = engine::Time::unscaledTime() - start;
        }
        EXPECT_EQ(probe.eSTATUS, c.result);
        EXPECT_NEAR(settledAt, c.resultAt, frame);
        ASSERT_EQ(network.asked.size(), c.askedAt.size());
        for (size_t i = 0; i < c.askedAt.size(); ++i)
            EXPECT_NEAR(network.asked[i] - start, c.askedAt[i], frame);
        engine::Time::timeScale(1);
        engine::Destroy(host->gameObject());
        Step();
    }
}

TEST_F(InternetProbe, ReportsCheckingUntilTheLastTryAndStartsOverWhenRunAgain) {
    ScriptedNetwork network({false});
    auto* host = engine::SceneManager::CreateGameObject("Host")->AddComponent<Host>();
    game::Internet probe;
    host->StartRoutine(probe.IeChecking());
    Step(170);  // 2.83 s: the third try failed, its second has not passed
    EXPECT_EQ(probe.eSTATUS, STATUS::checking);
    Step(20);
    EXPECT_EQ(probe.eSTATUS, STATUS::no_internet);

    network.Answer({true});
    host->StartRoutine(probe.IeChecking());
    EXPECT_EQ(probe.eSTATUS, STATUS::ready);
}

class NoInternetPopup : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        AddManager();
        popup = AddPopup<NoInternet>(POP_UP::no_internet, "NoInternet");
        popup->buCheck = AddButton(*popup->gameObject(), "Check");
        auto* content = popup->gameObject()->AddChild(std::make_unique<engine::GameObject>("Content"));
        popup->txtContent = content->AddComponent<engine::Text>();
        popup->txtContent->text = "editor text";
    }
    void TearDown() override {
        network.reset();
        UiTest::TearDown();
    }

    void Network(std::vector<bool> answers) {
        network.reset();  // the old script's reset must not undo the new one
        network = std::make_unique<ScriptedNetwork>(std::move(answers));
    }
    void Show() {
        manager->ShowPopup(POP_UP::no_internet);
        Step();
    }
    std::string Text() const { return popup->txtContent->text; }
    bool BackShown() const { return popup->buBack->gameObject()->activeSelf(); }

    NoInternet* popup = nullptr;
    std::unique_ptr<ScriptedNetwork> network;
};

struct CheckCase {
    const char* name;
    std::vector<bool> answers;
    int frames;  // after the check button
    std::string text;
    bool back;
};

TEST_F(NoInternetPopup, ACheckShowsTheWaitTextThenTheRestoredOrRequiresText) {
    const std::string wait = NoInternet::kWaitText, restored = NoInternet::kRestoredText,
                      required = NoInternet::kRequiresText;
    const CheckCase cases[] = {
        {"network back: wait text within the press", {true}, 0, wait, false},
        {"network back: restored text and back button a frame later", {true}, 1, restored, true},
        {"no network: still waiting before the third second", {false}, 170, wait, false},
        {"no network: required text again, no back button", {false}, 190, required, false},
        {"network back at the third try", {false, false, true}, 125, restored, true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Network(c.answers);
        Show();
        EXPECT_EQ(Text(), required);
        EXPECT_FALSE(BackShown());
        engine::AudioDevice::ClearRecording();
        popup->buCheck->onClick.Post();
        EXPECT_EQ(Effects(), std::vector<std::string>{Click()});
        Step(c.frames);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(BackShown(), c.back);
        manager->HidePopup(POP_UP::no_internet, 0);
        Step(200);  // a check still running stops with the popup
    }
}

TEST_F(NoInternetPopup, TheShowingTextEndsWithABlankAndEveryShowingHidesTheBackButtonAgain) {
    EXPECT_EQ(std::string(NoInternet::kRequiresText),
              "This game requires the internet to function. Please connect to the internet! ");
    Network({true});
    Show();
    popup->Check();
    Step();
    ASSERT_TRUE(BackShown());

    // The back button closes the popup with the back sound; the next outage shows the warning afresh.
    engine::AudioDevice::ClearRecording();
    popup->buBack->onClick.Post();
    Step();
    EXPECT_FALSE(manager->IsShowing(POP_UP::no_internet));
    EXPECT_EQ(Effects(), std::vector<std::string>{Back()});
    Show();
    EXPECT_EQ(Text(), NoInternet::kRequiresText);
    EXPECT_FALSE(BackShown());
}

TEST_F(NoInternetPopup, ShowingItAgainWhileShownKeepsTheRestoredTextAndBackButton) {
    Network({true});
    Show();
    popup->Check();
    Step();
    Show();  // a periodic check while the popup is up: not enabled again
    EXPECT_EQ(Text(), NoInternet::kRestoredText);
    EXPECT_TRUE(BackShown());
}

TEST_F(NoInternetPopup, TwoPressesRunTwoChecksThatEachWriteTheirResult) {
    Network({false});
    Show();
    popup->Check();
    Step(60);
    network->Answer({true});
    popup->Check();  // the second check finds the network at once
    Step();
    EXPECT_EQ(Text(), NoInternet::kRestoredText);
    EXPECT_TRUE(BackShown());
    network->Answer({false});
    Step(150);  // the first check's last try fails and writes its own result
    EXPECT_EQ(Text(), NoInternet::kRequiresText);
    EXPECT_TRUE(BackShown());  // the back button stays as the successful check left it
}

}  // namespace
