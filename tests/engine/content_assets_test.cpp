// Data assets: one object per id for the whole run, assets naming assets, and the faults of asset files.
#include <gtest/gtest.h>

#include <thread>

#include "content_fixture.h"
#include "engine/content/Assets.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"

namespace {
using namespace engine;

// A second asset type with no fields of its own, there so that a reference or a load can meet an
// asset of the wrong type.
class AssetTestHint : public Asset {
  public:
    ENGINE_TYPE_NAME(AssetTestHint)
};
ENGINE_REGISTER_ASSET(AssetTestHint);

class AssetTestItem : public Asset {
  public:
    // The names given to the visitor are the keys accepted in the JSON. A key that is not visited
    // is a fault, as "cost" in the fixture's file shows.
    ENGINE_TYPE_NAME(AssetTestItem)
    void VisitFields(FieldVisitor& v) override {
        v("price", price);
        v("next", next);
        v("hint", hint);
        // Declared so that the "sceneRef" asset fails because of the kind of reference it holds,
        // and not because the field is unknown.
        v("owner", owner);
    }
    void OnLoaded() override { loadedPrice = price; }
    int price = 0;
    // Tells three outcomes apart for "lamp": -1 if OnLoaded never ran, 0 if it ran before the
    // fields were read, and 5 if it ran after.
    int loadedPrice = -1;
    AssetTestItem* next = nullptr;
    AssetTestHint* hint = nullptr;
    Ref<GameObject> owner;
};
ENGINE_REGISTER_ASSET(AssetTestItem);

class DataAssets : public ContentFixture {
  protected:
    // The base SetUp comes first because it chooses dir_ and points Assets at it. The files must
    // be written before Index, and the log is cleared just before it so that the lines found later
    // come from indexing alone.
    void SetUp() override {
        ContentFixture::SetUp();
        std::filesystem::create_directories(dir_ + "/assets/sub");
        // Both spellings of an asset reference are used, "asset:oil" and {"asset": "tip"}. The
        // faulty entries share a file with the good ones, so one bad asset must not spoil its
        // neighbours.
        Write("assets/items.json", R"([
            // Two items that name each other.
            {"type": "AssetTestItem", "id": "lamp", "price": 5, "next": "asset:oil", "hint": {"asset": "tip"}},
            {"type": "AssetTestItem", "id": "oil", "next": "asset:lamp"},
            {"type": "AssetTestItem", "id": "badField", "price": "x"},
            {"type": "AssetTestItem", "id": "unknownField", "cost": 1},
            {"type": "AssetTestItem", "id": "sceneRef", "owner": {"ref": "a"}},
            {"type": "AssetTestItem", "id": "badNext", "next": "asset:tip"},
            {"type": "NoSuchType", "id": "odd"}
        ])");
        // Covers a subfolder, and a file holding a single object instead of an array.
        Write("assets/sub/tip.json", R"({"type": "AssetTestHint", "id": "tip"})");
        Write("assets/list.json", R"([{"type": "AssetTestHint", "id": "fine"}, {"type": "AssetTestHint"},
                                      {"type": "AssetTestHint", "id": "lamp"}])");
        Write("assets/broken.json", "[{");
        Log::Clear();
        Assets::Index();
    }
};

TEST_F(DataAssets, EveryLoadOfAnIdGivesTheSameObjectOnAnyThread) {
    AssetTestItem* lamp = Assets::Load<AssetTestItem>("lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->id(), "lamp");
    EXPECT_EQ(lamp->price, 5);
    EXPECT_EQ(lamp->loadedPrice, 5) << "OnLoaded runs once the fields are read";
    EXPECT_EQ(Assets::Load<AssetTestItem>("lamp"), lamp);
    EXPECT_EQ(Assets::Load<AssetTestHint>("tip"), lamp->hint);
    EXPECT_NE(Assets::Load<AssetTestItem>("oil"), lamp);

    // Starts over with nothing loaded, so that the threads below compete for the first load. The
    // lamp pointer from above is not used after this.
    Assets::Reset();
    Assets::SetRoot(dir_ + "/assets");
    // Sized up front so that each thread writes only its own slot and needs no lock; the slots are
    // read after the joins. Even threads ask for "oil" and odd ones for "lamp", which name each
    // other, so the cycle is entered from both ends at once.
    std::vector<Asset*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = Assets::Load<AssetTestItem>(i % 2 ? "lamp" : "oil"); });
    for (auto& t : threads) t.join();
    for (size_t i = 0; i < seen.size(); ++i) {
        ASSERT_TRUE(seen[i]);
        EXPECT_EQ(seen[i], seen[i % 2]);
    }
}

// Loading "lamp" leads to "oil", which names "lamp" again while that is still being read. The
// reference must therefore resolve to the object under construction, or the load would recurse or
// make a second lamp.
TEST_F(DataAssets, AssetsThatNameEachOtherMeetTheSameObjects) {
    AssetTestItem* lamp = Assets::Load<AssetTestItem>("lamp");
    AssetTestItem* oil = Assets::Load<AssetTestItem>("oil");
    ASSERT_TRUE(lamp && oil);
    EXPECT_EQ(lamp->next, oil);
    EXPECT_EQ(oil->next, lamp);
}

TEST_F(DataAssets, AFaultyAssetIsNullWithALineNamingFileAndField) {
    struct Case {
        const char* id;
        std::string line;
    };
    const Case cases[] = {
        {"nope", R"(Assets: unknown asset "nope")"},
        {"badField",
         R"(Assets: asset "badField" failed to load: assets/items.json: asset "badField" (AssetTestItem) field "price": expected a whole number, got "x")"},
        {"unknownField",
         R"(Assets: asset "unknownField" failed to load: assets/items.json: asset "unknownField" (AssetTestItem) field "cost": unknown field)"},
        {"sceneRef",
         R"(Assets: asset "sceneRef" failed to load: assets/items.json: asset "sceneRef" (AssetTestItem) field "owner": a data asset cannot refer to scene objects)"},
        {"badNext",
         R"(Assets: asset "badNext" failed to load: assets/items.json: asset "badNext" (AssetTestItem) field "next": asset "tip" is a AssetTestHint, not a AssetTestItem)"},
        {"odd",
         R"(Assets: asset "odd" failed to load: assets/items.json: asset "odd": unknown asset type "NoSuchType")"},
        {"tip", R"(Assets: asset "tip" is a AssetTestHint, not a AssetTestItem)"},
    };
    for (const Case& c : cases) {
        // The second attempt checks that a failure is reported again with the same single line,
        // instead of turning into a silent null after the first time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Log::Clear();
            EXPECT_EQ(Assets::Load<AssetTestItem>(c.id), nullptr) << c.id;
            ASSERT_EQ(Log::Lines().size(), 1u) << c.id;
            EXPECT_EQ(Log::Lines()[0], c.line) << c.id;
        }
    }
}

TEST_F(DataAssets, IndexingReportsBadFilesAndDuplicateIdsAndKeepsTheRest) {
    auto problems = Assets::Problems();
    ASSERT_EQ(problems.size(), 3u);
    // rfind with position 0 is a prefix test; the rest of the message is the JSON parser's own
    // wording and is left open. The numbers in brackets below are zero-based places in the file's
    // array.
    EXPECT_EQ(problems[0].rfind("assets/broken.json: malformed JSON: parse error at line 1", 0), 0u)
        << problems[0];
    EXPECT_EQ(problems[1], R"(assets/list.json: [1] missing "id")");
    EXPECT_EQ(problems[2], R"(assets/list.json: [2] duplicate asset id "lamp" (first in assets/items.json))");
    // Each is an error line once, when the folder is indexed, not only by its effect on a later load.
    std::string error;
    // Called only for its effect on the log: a lookup after indexing must not report the same
    // problems again.
    Assets::Find("fine", error);
    ASSERT_EQ(Log::Lines().size(), problems.size());
    for (size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(Log::Lines()[i], "Assets: " + problems[i]);
    // The ids come sorted, and assets that would fail to load are listed too, since indexing does
    // not read their fields. "lamp" appears once despite the duplicate.
    EXPECT_EQ(Assets::Ids(), (std::vector<std::string>{"badField", "badNext", "fine", "lamp", "odd", "oil",
                                                       "sceneRef", "tip", "unknownField"}));
    // The duplicate in list.json is an AssetTestHint. Had it replaced the first, this typed load
    // would return null.
    EXPECT_TRUE(Assets::Load<AssetTestItem>("lamp")) << "the first of two assets with one id is kept";
}

}  // namespace
