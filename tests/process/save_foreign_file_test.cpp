// A save the game may not open (left by a run as another user, or unreadable): it is moved aside and the
// warning says why; where even the move fails, the game never writes over it.
#include <sys/stat.h>
#include <unistd.h>

#include "process_fixture.h"

namespace {
using namespace process_test;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class ForeignFile : public ProcessTest {
  protected:
    void SetUp() override {
        ProcessTest::SetUp();
        asRoot = ::geteuid() == 0;
        if (asRoot) {
            // Root opens anything: the game runs as an unprivileged user over a folder that user owns.
            runAs = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
            for (const auto& entry : fs::recursive_directory_iterator(dir))
                Own(entry.path().string(), kNobody);
            Own(dir, kNobody);
            // A checkout or build that user cannot reach (a private home folder) leaves nothing to test.
            Child probe(Run(Escape("", 1)));
            if (!probe.started() || probe.Wait() != 0) GTEST_SKIP() << "the game cannot run as nobody here";
        }
        Child setUp(Run(Escape(Script("setup", "frames 2\nset-gold 37\nframes 5\n"))));
        ASSERT_EQ(setUp.Wait(), 0);
        theirs = Bytes(data + "/gameData");
        ASSERT_FALSE(theirs.empty());
        // The player's save becomes one the game may not open: root's own, or no one's to read.
        if (asRoot) Own(data + "/gameData", 0);
        ::chmod((data + "/gameData").c_str(), asRoot ? 0600 : 0);
    }
    void TearDown() override {
        ::chmod(data.c_str(), 0755);
        ProcessTest::TearDown();
    }
    std::vector<std::string> Run(std::vector<std::string> argv) const {
        argv.insert(argv.begin(), runAs.begin(), runAs.end());
        return argv;
    }
    static void Own(const std::string& path, uid_t who) {
        ASSERT_EQ(::lchown(path.c_str(), who, who), 0) << path;
    }
    static std::string Bytes(const std::string& path) {
        ::chmod(path.c_str(), 0600);  // the test itself may need to read a file it made unreadable
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool asRoot = false;
    std::vector<std::string> runAs;
    std::string theirs;
};

TEST_F(ForeignFile, ASaveItMayNotOpenIsMovedAsideWithTheRealCauseAndTheGameGoesOn) {
    Child game(Run(Escape(Script("play", "frames 2\nset-gold 50\nframes 5\n"))));
    ASSERT_EQ(game.Wait(), 0);
    EXPECT_EQ(
        game.LinesWith("save: 'gameData' is unreadable (it cannot be opened: Permission denied); kept as "
                       "'gameData.bad'"),
        1);
    EXPECT_EQ(game.LinesWith("damaged"), 0) << "the file is not damaged, only not ours to open";
    EXPECT_EQ(Bytes(data + "/gameData.bad"), theirs) << "the player's file, moved as it was";
    Folder folder = Read();
    ASSERT_TRUE(folder.game);
    EXPECT_EQ(folder.game->iCOIN(), 50);
}

TEST_F(ForeignFile, WhenItCannotEvenBeMovedNoSaveOfThatRecordTouchesIt) {
    ::chmod(data.c_str(), 0555);  // nothing may be renamed or made in the folder
    Child game(Run(Escape(Script("play", "frames 2\nset-gold 50\nframes 5\n"))));
    game.Wait();
    EXPECT_EQ(game.LinesWith("save: 'gameData' is unreadable (it cannot be opened: Permission denied) and "
                             "could not be moved aside (Permission denied)"),
              1);
    EXPECT_GE(game.LinesWith("did not write \"gameData\": the player's file there could not be moved aside "
                             "(Permission denied)"),
              1);
    ::chmod(data.c_str(), 0755);
    EXPECT_FALSE(fs::exists(data + "/gameData.bad"));
    EXPECT_EQ(Bytes(data + "/gameData"), theirs) << "the player's file is untouched";
}

}  // namespace
