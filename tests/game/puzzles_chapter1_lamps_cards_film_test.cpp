// The lamp-order, gated-card and music-box controllers over real item sets, taps and the bag's chosen item.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/PuzzleIDData.h"
#include "game/puzzles/chapter1/Puzzle120Code.h"
#include "game/puzzles/chapter1/Puzzle171Code.h"
#include "game/puzzles/chapter1/Puzzle18Code.h"
#include "game/ui/Popup.h"
#include "game/ui/TheUIManager.h"
#include "game/world/MainCode_Gameplay.h"
#include "game/world/SwipeDetection.h"
#include "hotspots_fixture.h"

namespace {
using namespace hotspots_test;
using game::Closet;
using game::ItemPartManager;
using Names = std::vector<std::string>;

// Base for the three puzzle fixtures below. It prepares the items, bag, screen, sounds and swipe
// detector. A derived fixture then builds its props and hands them to AddPuzzle, and the tests
// drive the puzzle through taps, presses and Use, reading back the effects played, the items used
// and the stored record.
class ChapterPuzzle : public HotspotTest {
  protected:
    void SetUp() override {
        HotspotTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        unlock = audio_test::Effect("unlock");
        reset = audio_test::Effect("reset");
        hit = audio_test::Effect("hit");
        detector = engine::SceneManager::CreateGameObject("Swipe")->AddComponent<game::SwipeDetection>();
        bulbA = MakeItem("amber_bulb");
        bulbB = MakeItem("green_bulb");
        gemRed = MakeItem("red_gem");
        gemBlue = MakeItem("blue_gem");
        crank = MakeItem("crank");
        cylinder = MakeItem("cylinder");
        key = MakeItem("brass_key");
        AddManager({bulbA, bulbB, gemRed, gemBlue, crank, cylinder, key});
        AddScreen(3);
        Step(30);
        // Other item events are dropped, so `used` lists just the items spent, in the order they
        // were spent.
        game::TheEventManager::OnCollectionItem.Subscribe([this](ITEM e, CollectionItemData* item) {
            if (e == ITEM::use_item) used.push_back(item->strID());
        });
    }

    // The fixture owns each asset through a unique_ptr, so the raw pointer given to a puzzle stays
    // valid when `ids` grows.
    game::PuzzleIDData* PuzzleId(const std::string& id) {
        auto asset = std::make_unique<game::PuzzleIDData>();
        asset->strPUZZLE_ID(id);
        ids.push_back(std::move(asset));
        return ids.back().get();
    }
    // A puzzle of type P on its own root, filled while inactive, then activated.
    template <class P>
    P* AddPuzzle(const std::string& id, const std::function<void(P&)>& fill, engine::Vector3 at = {0, 0, 0}) {
        engine::GameObject* object = engine::SceneManager::CreateGameObject("Puzzle_" + id);
        // The object must be inactive before the component is added. Otherwise the puzzle would
        // wake with no id, sounds or props, and whatever it decides on entry would be decided on
        // empty fields.
        object->SetActive(false);
        object->transform().position(at);
        P* puzzle = object->AddComponent<P>();
        puzzle->_puzzleData = PuzzleId(id);
        puzzle->auUnlock = unlock.get();
        puzzle->auReset = reset.get();
        puzzle->auHitToObj = hit.get();
        puzzle->thisRoomCamera = camera;
        // Runs after the shared fields are set, so a test may replace any of them, and before
        // activation, so the first entry already sees the result.
        fill(*puzzle);
        object->SetActive(true);
        return puzzle;
    }
    // A two-state object with an "On" and an "Off" look; `tappable` gives it a box collider.
    Closet* AddCloset(const std::string& name, engine::Vector3 at, bool tappable = true) {
        engine::GameObject* object = engine::SceneManager::CreateGameObject(name);
        object->transform().position(at);
        if (tappable) object->AddComponent<engine::BoxCollider2D>();
        Closet* closet = object->AddComponent<Closet>();
        closet->thisOpenStatus.objObjectStatus = Child(object, "On");
        closet->thisClosetatus.objObjectStatus = Child(object, "Off");
        // Closed only after both looks are assigned, so each closet starts from a known state with
        // isOpening() false.
        closet->Open(false);
        return closet;
    }
    ItemPartManager* AddSocket(const std::string& name, std::vector<CollectionItemData*> needs,
                               engine::Vector3 at) {
        auto* socket = AddHotspot<ItemPartManager>(name, at);
        // The needs are in place before Activate, so the socket never runs with an empty list.
        socket->thisPartManager.ARRAY_COLLECTION_ITEM_DATA = std::move(needs);
        Activate(socket);
        return socket;
    }
    void TapWorld(engine::Vector3 at) {
        // The same screen point is passed twice, so the gesture covers no distance.
        engine::Vector2 s = camera->WorldToScreenPoint(at);
        Tap(s, s);
    }
    void TapObject(engine::Component* c) { TapWorld(c->gameObject()->transform().position()); }
    // Collects the item and chooses it in the bag, as a player would.
    void Choose(CollectionItemData* item) {
        Collect(item);
        Click(ui->buBag.get());
        // Null entries in the button list are skipped, and the button is found by its item rather
        // than by its place in the bag.
        for (const auto& ref : ui->LIST_COLLECTION_ITEM_BUTTON)
            if (ref && ref->DATA() == item) Click(ref->buThis.get());
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the wrong item chosen.
        ASSERT_EQ(TheCollectionItemManager::ChosenItem(), item);
    }
    // Leaves and enters the puzzle again. It is the same component with the same fields, so what
    // changes comes from its own disable and enable handling.
    static void Reenter(engine::Component* puzzle) {
        puzzle->gameObject()->SetActive(false);
        puzzle->gameObject()->SetActive(true);
    }
    // The puzzle's own sounds among the effects played, in order; item sounds are left out.
    static Names Heard() {
        Names out;
        for (const std::string& clip : Effects())
            if (clip == "hit" || clip == "reset" || clip == "unlock") out.push_back(clip);
        return out;
    }
    // Asks the record and not the component, so a test can tell that a solve was also saved.
    bool Stored(const std::string& id) { return Record().thisTheStatusOfPuzzles.GetUnlocked(id); }

    std::unique_ptr<engine::AudioClip> unlock, reset, hit;
    game::SwipeDetection* detector = nullptr;
    CollectionItemData *bulbA, *bulbB, *gemRed, *gemBlue, *crank, *cylinder, *key;
    std::vector<std::unique_ptr<game::PuzzleIDData>> ids;
    Names used;
};

// Three lamps on a shelf, to be lit middle, left, right; the bulb socket lies below them.
class LampOrder : public ChapterPuzzle {
  protected:
    void SetUp() override {
        ChapterPuzzle::SetUp();
        // The x positions come out as -3, 0 and 3, so the index in `lamps` runs from left to
        // right.
        for (int i = 0; i < 3; ++i)
            lamps.push_back(AddCloset("Lamp" + std::to_string(i), {-3.f + 3 * i, 1, 0}));
        socket = AddSocket("BulbSocket", {bulbA, bulbB}, {0, -3, 0});
        puzzle = AddPuzzle<game::Puzzle171Code>("p_lamps", [&](game::Puzzle171Code& p) {
            p.thisItemManaager = socket;
            p.thisSwipeDetection = detector;
            // The answer by index is 1, 0, 2: the middle lamp has place 0, the left one place 1
            // and the right one place 2. Tests tap by shelf index, so keep the two numberings
            // apart.
            p.LIST_CORRECT_LIGHT = {lamps[1], lamps[0], lamps[2]};
        });
        // The first entry and frame pass before the recording is cleared, so their sounds do not
        // count in a test.
        Step();
        engine::AudioDevice::ClearRecording();
    }
    // Uses both bulbs without tapping the socket, so the lamp flash that follows a completing tap
    // does not disturb tests about the order.
    void FillSocket() {
        Use(bulbA);
        Use(bulbB);
    }
    // Reports the lamps from left to right on the shelf, not in the order of the answer.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (Closet* lamp : lamps) lit.push_back(lamp->isOpening());
        return lit;
    }
    using Lights = std::vector<bool>;

    std::vector<Closet*> lamps;
    ItemPartManager* socket = nullptr;
    game::Puzzle171Code* puzzle = nullptr;
};

// iIndex is the last position filled and starts at -1, so two correct lamps bring it to 1. The
// third fills position 2, the last of three, and solves. The unlock sound follows that lamp's own
// hit.
TEST_F(LampOrder, LightingTheLampsInTheirOrderSolvesOnTheLastLamp) {
    FillSocket();
    TapObject(lamps[1]);
    TapObject(lamps[0]);
    EXPECT_FALSE(puzzle->UNLOCKED());
    EXPECT_EQ(puzzle->iIndex, 1);
    TapObject(lamps[2]);
    EXPECT_TRUE(puzzle->UNLOCKED());
    EXPECT_TRUE(Stored("p_lamps"));
    EXPECT_EQ(Lit(), (Lights{true, true, true}));
    EXPECT_EQ(Heard(), (Names{"hit", "hit", "hit", "unlock"}));
    TapObject(lamps[1]);  // solved: taps are ignored
    EXPECT_EQ(Heard().size(), 4u);
}

TEST_F(LampOrder, AWrongLampPutsEveryLampOutAMomentLaterAndAMatchBeforeThenDoesNotSolve) {
    FillSocket();
    // Left, middle, right: only the last one matches its place, and it comes after a mistake.
    TapObject(lamps[0]);
    TapObject(lamps[1]);
    TapObject(lamps[2]);
    EXPECT_FALSE(puzzle->UNLOCKED()) << "a wrong order solved the lamps";
    EXPECT_EQ(Lit(), (Lights{true, true, true}));
    Step(10);  // 0.23 s since the first mistake
    EXPECT_EQ(Lit(), (Lights{true, true, true}));
    // Eight more frames at 60 a second add about 0.13 s, so the lamps must go out between 0.23 s
    // and about 0.37 s after the first mistake.
    Step(8);
    EXPECT_EQ(Lit(), (Lights{false, false, false}));
    EXPECT_EQ(puzzle->iIndex, -1);
    EXPECT_EQ(Heard(), (Names{"hit", "hit", "hit", "reset"})) << "one reset, however many wrong lamps";
    // Half a second more shows that the later wrong lamps started no reset of their own: the count
    // stays at three hits and one reset.
    Step(30);
    EXPECT_EQ(Heard().size(), 4u);
    // A fresh attempt starts from the first lamp of the order.
    TapObject(lamps[1]);
    TapObject(lamps[0]);
    TapObject(lamps[2]);
    EXPECT_TRUE(puzzle->UNLOCKED());
}

// With one of two bulbs in place a tap changes nothing. Once the socket is full, the second tap on
// the lit middle lamp must not be judged at all: taken as position 1 it would be a mistake and
// would spoil the attempt.
TEST_F(LampOrder, TapsWaitForTheFullSocketAndALitLampIgnoresTheNextTap) {
    Use(bulbA);
    TapObject(lamps[1]);
    EXPECT_EQ(Lit(), (Lights{false, false, false}));
    EXPECT_TRUE(Heard().empty());
    Use(bulbB);
    TapObject(lamps[1]);
    TapObject(lamps[1]);
    EXPECT_EQ(Lit(), (Lights{false, true, false}));
    EXPECT_EQ(puzzle->iIndex, 0);
    EXPECT_EQ(Heard(), Names{"hit"}) << "a lit lamp made a sound";
}

TEST_F(LampOrder, TheTapThatFillsTheSocketFlashesEveryLampWithoutASound) {
    Use(bulbA);
    Choose(bulbB);
    // Drops the sounds of opening the bag and choosing the bulb, so only the tap on the socket is
    // heard below.
    engine::AudioDevice::ClearRecording();
    TapObject(socket);
    EXPECT_EQ(used, (Names{"amber_bulb", "green_bulb"}));
    EXPECT_EQ(Lit(), (Lights{true, true, true}));
    // Twenty frames, a third of a second, are enough for the flash to end.
    Step(20);
    EXPECT_EQ(Lit(), (Lights{false, false, false}));
    // The flash lights the lamps without counting as an attempt, so the next tap on the middle
    // lamp is still position 0.
    EXPECT_EQ(puzzle->iIndex, -1);
    // Heard() returns only hit, reset and unlock, so this loop leaves room for an unlock sound and
    // forbids the other two.
    for (const std::string& clip : Heard()) EXPECT_TRUE(clip != "hit" && clip != "reset") << clip;
    TapObject(lamps[1]);
    EXPECT_EQ(puzzle->iIndex, 0);
}

TEST_F(LampOrder, EveryEntryPutsTheLampsOutWithTheResetSoundAlsoWhenSolved) {
    // The gameplay object exists, but isInGame is not set until later, which is the state in which
    // an entry must stay silent.
    auto* gameplay =
        engine::SceneManager::CreateGameObject("Gameplay")->AddComponent<game::MainCode_Gameplay>();
    FillSocket();
    TapObject(lamps[1]);
    engine::AudioDevice::ClearRecording();
    Reenter(puzzle);
    EXPECT_EQ(Lit(), (Lights{false, false, false})) << "the chapter still building: out, silently";
    EXPECT_TRUE(Heard().empty());

    // From here on an entry counts as made during play, so putting the lamps out is heard.
    gameplay->thisCountTime.isInGame = true;
    TapObject(lamps[1]);
    Reenter(puzzle);
    EXPECT_EQ(Lit(), (Lights{false, false, false}));
    EXPECT_EQ(puzzle->iIndex, -1);
    TapObject(lamps[1]);
    TapObject(lamps[0]);
    TapObject(lamps[2]);
    ASSERT_TRUE(puzzle->UNLOCKED());
    engine::AudioDevice::ClearRecording();
    // The solved state does not keep the lamps lit: a solved puzzle is put out with the same
    // single reset sound as an unsolved one.
    Reenter(puzzle);
    EXPECT_EQ(Lit(), (Lights{false, false, false}));
    EXPECT_EQ(Heard(), Names{"reset"});
}

// Two portrait cards cycling moon, sun, star; the answer is (sun, star). Two gem sockets and a machine.
class GatedCards : public ChapterPuzzle {
  protected:
    void SetUp() override {
        ChapterPuzzle::SetUp();
        for (const char* id : {"moon", "sun", "star"}) {
            auto sprite = std::make_unique<engine::Sprite>();
            sprite->id(id);
            sprites.push_back(std::move(sprite));
        }
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* card = engine::SceneManager::CreateGameObject("Card" + std::to_string(i));
            card->transform().position({i == 0 ? -2.f : 2.f, 0, 0});
            card->AddComponent<engine::BoxCollider2D>();
            // Both cards start on the moon, the first entry of the sprite list, so a tap count
            // tells which sprite is shown.
            card->AddComponent<engine::SpriteRenderer>()->sprite = sprites[0].get();
            cards.push_back(card);
        }
        red = AddSocket("RedSocket", {gemRed}, {-4, -3, 0});
        blue = AddSocket("BlueSocket", {gemBlue}, {4, -3, 0});
        // The machine gets only the shared fields and starts unsolved. Tests that need it solved
        // set that themselves.
        machine = AddPuzzle<game::Password>("p_machine", [](game::Password&) {});
        AddUi();
    }
    // Kept out of SetUp because the lock is decided on entry: a test must place its gems and set
    // the machine before calling this.
    game::Puzzle18Code* AddCards() {
        auto* p = AddPuzzle<game::Puzzle18Code>("p_cards", [&](game::Puzzle18Code& p) {
            p.thisSwipeDetection = detector;
            for (auto* card : cards) p.LIST_CARD_OBJ.push_back(card);
            p.LIST_CARD_SPRITE = {sprites[0].get(), sprites[1].get(), sprites[2].get()};
            // The answer is listed by card: card 0 must show sprite 1 and card 1 sprite 2. From
            // the moon that takes one tap on card 0 and two on card 1.
            p.LIST_CORRECT_SPRITE = {sprites[1].get(), sprites[2].get()};
            p.thisMachinePuzzle = machine;
            p.ListGemCollection = {red, blue};
        });
        Step();
        engine::AudioDevice::ClearRecording();
        return p;
    }
    void AddUi() {
        engine::GameObject* root = engine::SceneManager::CreateGameObject("PopupCanvas");
        root->AddComponent<engine::Canvas>();
        uiManager = root->AddComponent<game::TheUIManager>();
        auto object = std::make_unique<engine::GameObject>("RateUs");
        // The popup starts hidden, so activeSelf() turning true shows that it was opened.
        object->SetActive(false);
        rateUs = object->AddComponent<game::Popup>();
        rateUs->ePopup = game::TheUIManager::POP_UP::rate_us;
        // Ownership moves to the root here, while `rateUs` stays a plain pointer to the component
        // on that child.
        root->AddChild(std::move(object));
        uiManager->LIST_POP_UP.push_back(rateUs);
    }
    engine::Sprite* Shown(int i) const { return cards[i]->GetComponent<engine::SpriteRenderer>()->sprite; }
    // Reads only the red channel: 0.5 is the tint of a locked card and 1 that of an open one.
    float Grey(int i) const {
        engine::Color tint = cards[i]->GetComponent<engine::SpriteRenderer>()->color;
        return tint.r;
    }
    void TapCard(int i) { TapWorld(cards[i]->transform().position()); }

    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::vector<engine::GameObject*> cards;
    ItemPartManager *red = nullptr, *blue = nullptr;
    game::Password* machine = nullptr;
    game::TheUIManager* uiManager = nullptr;
    game::Popup* rateUs = nullptr;
};

// Both conditions are needed: isCollectionGemDone() is already true here, yet the unsolved machine
// alone keeps the lock on.
TEST_F(GatedCards, TheCardsStayGreyAndSilentWhileTheMachineIsUnsolvedEvenWithEveryGemPlaced) {
    Use(gemRed);
    Use(gemBlue);
    auto* puzzle = AddCards();
    EXPECT_TRUE(puzzle->isCollectionGemDone());
    EXPECT_TRUE(puzzle->IS_LOCKED_PUZZLE());
    EXPECT_FLOAT_EQ(Grey(0), 0.5f);
    TapCard(0);
    EXPECT_EQ(Shown(0), sprites[0].get());
    EXPECT_TRUE(Heard().empty());
}

// The machine is solved first, so the missing blue gem is the only reason for the lock. Placing it
// does not lift the lock until Reenter runs the entry again.
TEST_F(GatedCards, AGemPlacedWhileTheCardsShowOpensThemOnlyOnTheNextEntryAndTheSolveAsksForARating) {
    machine->UNLOCKED(true);
    Use(gemRed);
    auto* puzzle = AddCards();
    EXPECT_TRUE(puzzle->IS_LOCKED_PUZZLE()) << "a gem is missing";
    Use(gemBlue);
    TapCard(0);
    EXPECT_EQ(Shown(0), sprites[0].get()) << "the lock is decided on entry only";
    Reenter(puzzle);
    EXPECT_FALSE(puzzle->IS_LOCKED_PUZZLE());
    EXPECT_FLOAT_EQ(Grey(1), 1.0f);
    TapCard(0);
    TapCard(1);
    TapCard(1);
    EXPECT_TRUE(puzzle->UNLOCKED());
    // The solving tap plays unlock before its own hit, the reverse of the lamps, so the last two
    // names must not be swapped.
    EXPECT_EQ(Heard(), (Names{"hit", "hit", "unlock", "hit"}));
    EXPECT_FALSE(rateUs->gameObject()->activeSelf());
    Step(62);  // the finish step comes a second after the solve
    EXPECT_TRUE(rateUs->gameObject()->activeSelf()) << "no rating popup after the solve";
}

// The machine is checked again on each tap, apart from the lock flag. Solving it makes the next
// tap work at once, with no new entry.
TEST_F(GatedCards, ANamedMachineNotYetSolvedRefusesTapsEvenIfTheLockWasLiftedByHand) {
    Use(gemRed);
    Use(gemBlue);
    auto* puzzle = AddCards();
    puzzle->IS_LOCKED_PUZZLE(false);
    TapCard(0);
    EXPECT_EQ(Shown(0), sprites[0].get());
    machine->UNLOCKED(true);
    engine::AudioDevice::ClearRecording();
    TapCard(0);
    EXPECT_EQ(Shown(0), sprites[1].get());
}

TEST_F(GatedCards, AMachineSolvedInTheRecordCountsBeforeItsOwnRoomHasWoken) {
    Use(gemRed);
    Use(gemBlue);
    game::PuzzleIDData* machineId = PuzzleId("p_sleeping_machine");
    machineId->isUnlocked(true);  // solved in an earlier visit of the chapter
    engine::GameObject* sleeping = engine::SceneManager::CreateGameObject("SleepingMachine");
    // Never activated, so the component does not wake and its own UNLOCKED() stays false. The
    // cards can learn of the solve only through the id asset.
    sleeping->SetActive(false);
    auto* asleep = sleeping->AddComponent<game::Password>();
    asleep->_puzzleData = machineId;
    // Replaces the fixture's machine before AddCards, which reads this field when it wires the
    // puzzle.
    machine = asleep;
    auto* puzzle = AddCards();
    EXPECT_FALSE(asleep->UNLOCKED()) << "the machine woke";
    EXPECT_FALSE(puzzle->IS_LOCKED_PUZZLE());
    TapCard(0);
    EXPECT_EQ(Shown(0), sprites[1].get());
}

// The music box: a collider at the origin, crank and cylinder as its parts, the film and the lid.
class MusicBox : public ChapterPuzzle {
  protected:
    void SetUp() override {
        ChapterPuzzle::SetUp();
        film = engine::SceneManager::CreateGameObject("Film");
        relay = film->AddComponent<game::AnimationEvent>();
        film->SetActive(false);
        // The lid gets no collider, so it is only watched and never takes a press meant for the
        // box.
        lid = AddCloset("Lid", {0, 3, 0}, false);
        engine::GameObject* crankPart = engine::SceneManager::CreateGameObject("CrankPart");
        engine::GameObject* cylinderPart = engine::SceneManager::CreateGameObject("CylinderPart");
        crankPart->SetActive(false);
        cylinderPart->SetActive(false);
        parts = {crankPart, cylinderPart};
    }
    // Called by each test itself, so that parts can be used before the box is entered for the
    // first time.
    game::Puzzle120Code* AddBox() {
        auto* p = AddPuzzle<game::Puzzle120Code>("p_box", [&](game::Puzzle120Code& p) {
            // The collider sits on the puzzle's own object, which makes the box itself the thing
            // to press.
            p.gameObject()->AddComponent<engine::BoxCollider2D>();
            // Items and part objects are matched by index: the crank shows parts[0] and the
            // cylinder parts[1]. Change both lists together.
            p.thisPart.ARRAY_COLLECTION_ITEM_DATA = {crank, cylinder};
            p.thisPart.ARRAY_OBJ_PART_OF_ITEM = {parts[0], parts[1]};
            p.thisAnimationEvent = relay;
            p.objAnimation = film;
            p.clFinal = lid;
        });
        Step();
        engine::AudioDevice::ClearRecording();
        return p;
    }
    void Press(engine::Component* box) {
        engine::Vector2 s = ScreenOf(box);
        engine::InputDriver::TouchDown(0, s);
        // A frame runs between touch down and touch up, so the two are seen as separate events.
        Step();
        engine::InputDriver::TouchUp(0, s);
        Step();
    }

    engine::GameObject* film = nullptr;
    game::AnimationEvent* relay = nullptr;
    Closet* lid = nullptr;
    std::vector<engine::GameObject*> parts;
};

// The key is refused and stays unspent. The crank is taken and its part shown, but the film waits
// until the cylinder is in as well.
TEST_F(MusicBox, APressWithNothingChosenOrAnUnneededItemGivesNothingAndShowsNoFilm) {
    auto* box = AddBox();
    Press(box);
    Choose(key);
    Press(box);
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(film->activeSelf());
    Choose(crank);
    Press(box);
    EXPECT_EQ(used, Names{"crank"});
    EXPECT_TRUE(parts[0]->activeSelf());
    EXPECT_FALSE(film->activeSelf()) << "the film showed with a part missing";
}

// The crank is used before the box exists, so its part must be shown by the entry itself. The
// press that gives the cylinder starts the film but does not solve: that waits for the film's end.
TEST_F(MusicBox, TheLastPartStartsTheFilmAndItsEndSolvesTheBoxAndOpensTheLid) {
    Use(crank);
    auto* box = AddBox();
    EXPECT_TRUE(parts[0]->activeSelf()) << "a part given earlier is not shown";
    EXPECT_FALSE(lid->isOpening());
    Choose(cylinder);
    Press(box);
    EXPECT_TRUE(film->activeSelf());
    EXPECT_FALSE(box->UNLOCKED());
    // Stands in for the end of the animation, which is what solves the box, hides the film and
    // opens the lid.
    relay->Finish();
    EXPECT_TRUE(box->UNLOCKED());
    EXPECT_TRUE(Stored("p_box"));
    EXPECT_TRUE(lid->isOpening());
    EXPECT_FALSE(film->activeSelf());
    EXPECT_EQ(Heard(), Names{"unlock"});
    Press(box);  // solved: a press gives nothing and shows no film
    EXPECT_FALSE(film->activeSelf());
    Reenter(box);
    EXPECT_TRUE(lid->isOpening()) << "the lid closed on a solved box";
}

TEST_F(MusicBox, ASkippedBoxOpensItsLidASecondLaterSoTheKeyCanBeTakenInThisVisit) {
    auto* box = AddBox();
    box->Skip();
    EXPECT_TRUE(box->UNLOCKED());
    EXPECT_FALSE(lid->isOpening());
    // 62 frames at 60 a second is just over the one second the lid takes to open after a skip.
    Step(62);
    EXPECT_TRUE(lid->isOpening()) << "a skipped box keeps its key shut away";
}

// Both parts are already in, so a press with nothing chosen is enough to start the film. Leaving
// before its end keeps the box unsolved, and the film can be started again.
TEST_F(MusicBox, EveryEntryHidesTheFilmAndTheNextPressShowsItAgainWhileComplete) {
    Use(crank);
    Use(cylinder);
    auto* box = AddBox();
    Press(box);
    EXPECT_TRUE(film->activeSelf());
    Reenter(box);
    EXPECT_FALSE(film->activeSelf());
    EXPECT_FALSE(box->UNLOCKED());
    Press(box);
    EXPECT_TRUE(film->activeSelf());
}

}  // namespace
