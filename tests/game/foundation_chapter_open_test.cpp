// Opening a chapter from its record: the chapter becomes the current one and its gameplay scene loads.
#include "flow_scene_loader_fixture.h"
#include "foundation_fixture.h"

namespace {
using namespace flow_test;

struct OpenCase {
    CHAPTER chapter;
    bool opens;         // whether the loader starts a load
    const char* scene;  // the scene active once the loader is idle
};

TEST_F(SceneLoaderTest, OpeningAChapterRecordNamesItCurrentAndLoadsItsScene) {
    loader->LIST_CHAPTER_SCENE = {{CHAPTER::chapter1, SCENE::Chapter1},
                                  {CHAPTER::chapter2, SCENE::LevelSelection}};
    game::TheDataManager* data = game::TheDataManager::GetInstance();
    const OpenCase cases[] = {
        {CHAPTER::chapter2, true, "LevelSelection"},
        {CHAPTER::chapter1, true, "Chapter1"},
        {CHAPTER::chapter3, false, "Chapter1"},  // no row: the chapter is named, the scene stays
    };
    for (const OpenCase& c : cases) {
        const int which = static_cast<int>(c.chapter);
        data->GetChapterData(c.chapter)->Open();
        EXPECT_EQ(data->CURRENT_CHAPTER(), c.chapter) << which;
        EXPECT_EQ(loader->isLoadingScene, c.opens) << which;
        if (c.opens) {
            EXPECT_GT(FramesUntilIdle(), 0) << which;
        }
        EXPECT_EQ(ActiveScene(), c.scene) << which;
        EXPECT_EQ(data->CURRENT_CHAPTER_DATA()->eChapter, c.chapter) << which;
    }
}

class ChapterOpenWithoutLoader : public foundation_test::FoundationTest {};

TEST_F(ChapterOpenWithoutLoader, StillNamesTheChapterAndLogsThatNoSceneOpens) {
    game::TheDataManager* data = Launch();
    data->GetChapterData(CHAPTER::chapter2)->Open();
    EXPECT_EQ(data->CURRENT_CHAPTER(), CHAPTER::chapter2);
    EXPECT_EQ(LinesWith("no scene loader"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Test");
}

}  // namespace
