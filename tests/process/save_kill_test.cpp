// The real game killed (SIGKILL) at many moments of a save burst and of a new game, and stopped by the
// store's crash point before each change a new game makes, then restarted on the same folder; and asked to
// quit by a signal in the middle of a burst. Fixed seed, a few seconds in all; bench/kill-saves.sh runs the
// random kills many more times.
#include <cstdlib>
#include <random>
#include <sstream>

#include "process_fixture.h"

namespace {
using namespace process_test;

// "set-gold V at T us": the gold set and when, on the monotonic clock this process shares.
struct Change {
    int gold;
    Clock::time_point at;
};
std::vector<Change> Changes(const std::vector<std::string>& lines) {
    std::vector<Change> out;
    for (const auto& line : lines) {
        auto p = line.find("set-gold ");
        if (p == std::string::npos) continue;
        std::istringstream in(line.substr(p + 9));
        long long gold = 0, us = 0;
        std::string word;
        if (in >> gold >> word >> us)
            out.push_back({int(gold), Clock::time_point(std::chrono::microseconds(us))});
    }
    return out;
}

std::string BurstScript(int first, int count) {
    std::string text = "frames 2\n";
    for (int i = 0; i < count; ++i) text += "set-gold " + std::to_string(first + i) + "\nframes 1\n";
    return text;
}

int Kills(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::max(1, std::atoi(text)) : fallback;
}

class KillTest : public ProcessTest {};

// Each run sets gold to a run-specific, rising series, so the gold on disk tells which change landed
// last; the oldest change logged after it is the oldest one lost.
TEST_F(KillTest, AKilledSaveBurstLosesNothingSavedMoreThan50MsBeforeTheKill) {
    std::mt19937 random(12);
    const int kills = Kills("ESCAPE_KILL_RUNS", 12);
    double worstMs = 0;
    for (int run = 1; run <= kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const int base = run * 100000;
        Child child(Escape(Script("burst", BurstScript(base + 1, 20000))));
        // A moment of the burst however fast the machine runs it: when a chosen change is made, or a little
        // after.
        const int target = base + 1 + static_cast<int>(random() % 18000);
        ASSERT_TRUE(child.WaitForLine("set-gold " + std::to_string(target) + " ", 20));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        const Clock::time_point killedAt = Clock::now();
        child.Signal(SIGKILL);
        ASSERT_EQ(child.Wait(), 128 + SIGKILL) << "the burst ended before the kill";

        Folder folder = Read();
        ASSERT_TRUE(folder.readable);
        const int onDisk = folder.game ? folder.game->iCOIN() : 0;
        for (const Change& change : Changes(child.Lines())) {
            if (change.gold <= onDisk) continue;
            const double lostMs = std::chrono::duration<double, std::milli>(killedAt - change.at).count();
            worstMs = std::max(worstMs, lostMs);
            EXPECT_LE(lostMs, 50) << "gold " << change.gold << " was set " << lostMs
                                  << " ms before the kill and is not on disk (" << onDisk << " is)";
            break;  // the oldest lost change has the widest window
        }
        ExpectCleanRestart();
    }
    RecordProperty("worst_loss_window_ms", std::to_string(worstMs));
    std::printf("kill test: %d kills during a save burst, worst loss window %.2f ms\n", kills, worstMs);
}

// Progress to lose: 37 gold, a solved puzzle's record and a collected item, three plays.
constexpr const char* kSetUp = R"(frames 2
set-gold 37
set-play-count 3
collect-item small_gear
frames 5
)";
constexpr const char* kNewGame = R"(frames 2
request-scene Menu
wait 3
expect-scene Menu
tap-object MenuScreen/Canvas/TapToPlay
tap-object MenuScreen/Canvas/StartingPanel/NewGame
tap-object PopupCanvas/Note/Panel/OK
wait 2
)";

TEST_F(KillTest, ANewGameKilledAtAnyMomentLeavesTheOldGameOrTheNewOneWithTheGoldKept) {
    std::mt19937 random(34);
    const int kills = Kills("ESCAPE_KILL_RUNS", 8);
    int oldGames = 0, newGames = 0;
    for (int run = 1; run <= kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Child setUp(Escape(Script("setup", kSetUp)));
        ASSERT_EQ(setUp.Wait(), 0);
        Child child(Escape(Script("newgame", kNewGame)));
        ASSERT_TRUE(child.WaitForLine("reset player data", 10));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        child.Signal(SIGKILL);
        child.Wait();

        Folder folder = Read();
        ASSERT_TRUE(folder.readable);
        ASSERT_TRUE(folder.game) << "gameData is missing";
        EXPECT_EQ(folder.game->iCOIN(), 37);
        const bool oldChapter = folder.chapter1 && !folder.chapter1->ListPlayerCollectionItem.empty();
        const bool oldGameData = folder.game->iPlayingCountTime() > 0;
        EXPECT_FALSE(oldChapter && !oldGameData) << "the new game's gameData beside the old chapter";
        (oldChapter ? oldGames : newGames)++;
        ExpectCleanRestart();
    }
    std::printf("kill test: %d kills during a new game: %d left the old game, %d the new one\n", kills,
                oldGames, newGames);
}

// The same game stopped by the store's crash point before each change a new game makes to the folder.
TEST_F(KillTest, ANewGameStoppedBeforeEachOfItsChangesLeavesTheOldGameOrTheNewOne) {
    struct Step {
        const char* before;
        bool oldChapter, oldGameData;
    };
    const Step steps[] = {{"delete:chapter1", true, true},      {"write:gameData", false, true},
                          {"rename:gameData", false, true},     {"write:prefs.json", false, false},
                          {"write:prefs.json#2", false, false}, {"write:prefs.json#3", false, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.before);
        Child setUp(Escape(Script("setup", kSetUp)));
        ASSERT_EQ(setUp.Wait(), 0);
        Child child(Escape(Script("newgame", kNewGame)), {std::string("ESCAPE_CRASH_BEFORE=") + step.before});
        ASSERT_EQ(child.Wait(), 128 + SIGKILL);
        EXPECT_EQ(child.LinesWith("reset player data"), 1) << "it stopped before the new game";

        Folder folder = Read();
        ASSERT_TRUE(folder.readable);
        ASSERT_TRUE(folder.game) << "gameData is missing";
        EXPECT_EQ(folder.game->iCOIN(), 37);
        EXPECT_EQ(folder.chapter1 && !folder.chapter1->ListPlayerCollectionItem.empty(), step.oldChapter);
        EXPECT_EQ(folder.game->iPlayingCountTime() > 0, step.oldGameData);
        ExpectCleanRestart();
    }
}

// A quit signal in the middle of a burst: the last change made before it is on disk when the game exits.
TEST_F(KillTest, AQuitSignalWritesEveryQueuedChangeBeforeTheGameExits) {
    struct Case {
        int sig;
        bool window;  // in a window (on SDL's offscreen driver, paced to its frames), else headless
    };
    for (const Case c : {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGHUP, false}, Case{SIGTERM, true},
                         Case{SIGHUP, true}}) {
        const int sig = c.sig;
        SCOPED_TRACE("signal " + std::to_string(sig) + (c.window ? " in a window" : " headless"));
        std::vector<std::string> argv = Escape(Script("burst", BurstScript(1, 20000)));
        if (c.window) argv.erase(argv.begin() + 1);  // no --headless
        Child child(argv, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        ASSERT_TRUE(child.WaitForLine(c.window ? "set-gold 20 " : "set-gold 500 ", 20));
        child.Signal(sig);
        EXPECT_EQ(child.Wait(), 1) << "the script stops where the game quit";
        EXPECT_EQ(child.LinesWith("the game quit before this line"), 1);
        const std::vector<Change> changes = Changes(child.Lines());
        ASSERT_FALSE(changes.empty());
        Folder folder = Read();
        ASSERT_TRUE(folder.game);
        EXPECT_EQ(folder.game->iCOIN(), changes.back().gold);
    }
}

}  // namespace
