// Action-based input sets: reading the JSON, started/performed/canceled for taps, clicks and drags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDriver.h"

namespace {

using engine::Engine;
using engine::InputAction;
using engine::InputActionAsset;
using engine::InputActionContext;
using engine::InputDriver;

// A one-map set with a Click button and a TouchPosition value bound to the given paths.
std::string SetWith(const std::vector<std::string>& clickPaths,
                    const std::vector<std::string>& positionPaths) {
    std::string bindings;
    // Appends one binding object. The comma is written only when the string already holds
    // something, so two empty path lists give "bindings": [] and the JSON still parses.
    auto add = [&](const std::string& path, const char* action) {
        bindings += std::string(bindings.empty() ? "" : ",") + R"({"path": ")" + path + R"(", "action": ")" +
                    action + R"("})";
    };
    for (auto& p : clickPaths) add(p, "Click");
    for (auto& p : positionPaths) add(p, "TouchPosition");
    return R"({"name": "T", "maps": [{"name": "PlayerTouch", "actions": [
        {"name": "Click", "type": "Button"},
        {"name": "TouchPosition", "type": "Value", "expectedControlType": "Vector2"}],
        "bindings": [)" +
           bindings + "]}]}";
}

// Load parses a set and hooks recorders to both actions, the driver queues input, and Step
// advances the engine and returns what was recorded. Load does not enable the set; a test calls
// Enable itself, which lets it queue input before that moment.
class InputActions : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        engine::SceneManager::EmptyScene("Test");
    }
    void TearDown() override {
        // The set is dropped by hand because members are destroyed in reverse order: trace would
        // go first, while the set's listeners still held a pointer to this fixture.
        asset.reset();
        Engine::Reset();
    }

    void Load(const std::string& json) {
        std::string error;
        asset = InputActionAsset::FromJson(json, error);
        // On a refused document this returns from Load with the parser's message, before the
        // lookups below use a null asset.
        ASSERT_TRUE(asset) << error;
        Listen(asset->FindAction("PlayerTouch/Click"));
        Listen(asset->FindAction("PlayerTouch/TouchPosition"));
    }
    void Listen(InputAction* a) {
        ASSERT_NE(a, nullptr);
        // The outer lambda fixes the event name, and the one it returns runs when the event fires.
        // The name is held as a bare pointer, which is fine for the string literals passed below.
        auto note = [this, a](const char* what) {
            return [this, a, what](const InputActionContext& c) {
                // A button prints as 1 or 0. A position is cut to whole numbers, as to_string on a
                // float would print six decimals: (100, 200) becomes "100,200".
                std::string v = a->type() == engine::InputActionType::Button
                                    ? std::to_string(c.ReadValue<bool>())
                                    : std::to_string(static_cast<int>(c.ReadValue<engine::Vector2>().x)) +
                                          "," +
                                          std::to_string(static_cast<int>(c.ReadValue<engine::Vector2>().y));
                trace.push_back(a->name() + "." + what + "(" + v + ")");
            };
        };
        a->started.Subscribe(note("started"));
        a->performed.Subscribe(note("performed"));
        a->canceled.Subscribe(note("canceled"));
    }
    // Clears the trace first, so the string covers this step alone, with events in firing order
    // and "" when nothing fired. Events raised outside a step must be read from trace before the
    // next call.
    std::string Step() {
        trace.clear();
        Engine::Step(Engine::kHeadlessStep);
        std::string s;
        for (auto& t : trace) s += (s.empty() ? "" : " ") + t;
        return s;
    }

    std::unique_ptr<InputActionAsset> asset;
    std::vector<std::string> trace;
};

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
struct BindingCase {
    const char* name;
    std::vector<std::string> click, position;
};

class ActionTap : public InputActions, public ::testing::WithParamInterface<BindingCase> {};

// The mouse acts as touch 0, so touch and mouse bindings see the same press; both bound still fire once.
TEST_P(ActionTap, TapStartsPerformsThenCancelsOnce) {
    Load(SetWith(GetParam().click, GetParam().position));
    asset->Enable();
    InputDriver::TouchDown(0, {100, 200});
    // The string fixes the order as well as the events: Click reports started and performed before
    // TouchPosition reports its own pair.
    EXPECT_EQ(Step(),
              "Click.started(1) Click.performed(1) TouchPosition.started(100,200) "
              "TouchPosition.performed(100,200)");
    // A finger that stays down without moving fires nothing, so performed does not repeat on every
    // held step.
    EXPECT_EQ(Step(), "");
    InputDriver::TouchUp(0, {100, 200});
    // At the cancel the button already reads 0, while the position still reads the point of the
    // lift.
    EXPECT_EQ(Step(), "Click.canceled(0) TouchPosition.canceled(100,200)");
    EXPECT_EQ(Step(), "");
}

// The rows share one expected trace, so a new row must give the same events for a tap at (100,
// 200). The last row also shows primaryTouch/press working as a click path and <pointer> as a
// source of positions.
const BindingCase kBindings[] = {
    {"TouchScreen", {"<Touchscreen>/Press"}, {"<Touchscreen>/primaryTouch/position"}},
    {"Mouse", {"<Mouse>/leftButton"}, {"<Mouse>/position"}},
    {"BothAsTheGameBindsThem",
     {"<Touchscreen>/Press", "<Mouse>/leftButton"},
     {"<Touchscreen>/primaryTouch/position", "<Mouse>/position"}},
    {"PathsAreCaseInsensitive", {"<touchscreen>/primarytouch/PRESS"}, {"<pointer>/position"}},
};
INSTANTIATE_TEST_SUITE_P(Bindings, ActionTap, ::testing::ValuesIn(kBindings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputActions, DragPerformsThePositionOnEveryChange) {
    Load(SetWith({"<Mouse>/leftButton"}, {"<Mouse>/position"}));
    asset->Enable();
    InputDriver::TouchDown(0, {10, 10});
    Step();
    InputDriver::TouchMove(0, {60, 10});
    EXPECT_EQ(Step(), "TouchPosition.performed(60,10)");
    EXPECT_EQ(Step(), "");  // still: no change
    // The lift carries a new point of its own. It comes out in the cancel, with no performed for
    // (90,30) before it, and the action still reads that value afterwards.
    InputDriver::TouchUp(0, {90, 30});
    EXPECT_EQ(Step(), "Click.canceled(0) TouchPosition.canceled(90,30)");
    EXPECT_EQ(asset->FindAction("TouchPosition")->ReadValue<engine::Vector2>(), engine::Vector2(90, 30));
}

TEST_F(InputActions, HoveringMouseDoesNotStartTheTouchPosition) {
    Load(SetWith({}, {"<Mouse>/position"}));
    asset->Enable();
    // No finger is down, so this is a bare pointer move.
    InputDriver::TouchMove(0, {300, 300});
    EXPECT_EQ(Step(), "");
}

TEST_F(InputActions, OnlyEnabledSetsFireAndDisablingCancelsAHeldPress) {
    Load(SetWith({"<Mouse>/leftButton"}, {}));
    InputDriver::TouchDown(0, {1, 1});
    EXPECT_EQ(Step(), "");  // not enabled yet
    asset->Enable();
    EXPECT_EQ(Step(), "Click.started(1) Click.performed(1)");  // a press already held counts when enabled
    // Disable raises its cancel inside the call, not on the next step, so trace is emptied here
    // and then read directly.
    trace.clear();
    asset->Disable();
    EXPECT_EQ(trace, (std::vector<std::string>{"Click.canceled(1)"}));  // the finger is still down
    EXPECT_EQ(asset->FindAction("Click")->phase(), engine::InputActionPhase::Disabled);
    // The cancel was already reported by Disable; the real lift must not produce a second one.
    InputDriver::TouchUp(0, {1, 1});
    EXPECT_EQ(Step(), "");
}

TEST_F(InputActions, ListenerDeletingTheSetMidStepIsSafe) {
    Load(SetWith({"<Mouse>/leftButton"}, {"<Mouse>/position"}));
    // Load subscribed its recorder earlier, so Click.started is still noted before this listener
    // frees the set. The set then dies in the middle of its own dispatch, and neither
    // Click.performed nor the TouchPosition events may follow.
    asset->FindAction("Click")->started.Subscribe([this](const InputActionContext&) { asset.reset(); });
    asset->Enable();
    InputDriver::TouchDown(0, {5, 5});
    EXPECT_EQ(Step(), "Click.started(1)");  // nothing after the set is gone
    InputDriver::TouchUp(0, {5, 5});
    EXPECT_EQ(Step(), "");
}

TEST_F(InputActions, UnknownControlIsReportedAndLeftOut) {
    // Emptied so that the match below can only come from this Load.
    engine::Log::Clear();
    // The set is still accepted: only the binding with the unknown path is lost, and the mouse
    // binding of the same action goes on working.
    Load(SetWith({"<Gamepad>/buttonSouth", "<Mouse>/leftButton"}, {}));
    EXPECT_TRUE(engine::Log::Contains("<Gamepad>/buttonSouth"));
    asset->Enable();
    InputDriver::TouchDown(0, {5, 5});
    EXPECT_EQ(Step(), "Click.started(1) Click.performed(1)");
}

struct BadSet {
    const char* name;
    const char* json;
};
// These tests call FromJson directly, because Load asserts that parsing succeeds.
class RefusedSet : public InputActions, public ::testing::WithParamInterface<BadSet> {};

TEST_P(RefusedSet, GivesNullAnErrorAndOneLogLine) {
    engine::Log::Clear();
    std::string error;
    EXPECT_EQ(InputActionAsset::FromJson(GetParam().json, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(engine::Log::Contains("Input action set refused"));
}

// The rows go from text that does not parse, through a wrong top-level type, to missing or invalid
// members. In the last one the name A appears twice in a map, and the differing types do not make
// that acceptable.
const BadSet kBadSets[] = {
    {"NotJson", "{\"maps\": ["},
    {"NotAnObject", "[1, 2]"},
    {"NoMaps", R"({"name": "x"})"},
    {"MapWithoutName", R"({"maps": [{"actions": []}]})"},
    {"MapWithoutActions", R"({"maps": [{"name": "M"}]})"},
    {"ActionWithUnknownType", R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Axis"}]}]})"},
    {"ActionListedTwice",
     R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button"}, {"name": "A", "type": "Value"}]}]})"},
};
INSTANTIATE_TEST_SUITE_P(Cases, RefusedSet, ::testing::ValuesIn(kBadSets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputActions, MissingFileIsRefused) {
    std::string error;
    EXPECT_EQ(InputActionAsset::LoadFromFile("/nonexistent/x.json", error), nullptr);
    // The error has to name the path that was asked for, not just say that loading failed.
    EXPECT_NE(error.find("/nonexistent/x.json"), std::string::npos);
}

}  // namespace
