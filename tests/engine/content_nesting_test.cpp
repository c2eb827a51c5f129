// Deeply nested content: scene, prefab and asset files and prefab chains past the limits are refused with
// one message naming the file, and the limit's own measure of JSON and XML.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "content_fixture.h"
#include "engine/content/Assets.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/NestingLimit.h"

namespace {
using namespace engine;

class NestingTestNote : public Component {
  public:
    ENGINE_TYPE_NAME(NestingTestNote)
    void VisitFields(FieldVisitor& v) override { v("words", words); }
    std::vector<std::string> words;
};
ENGINE_REGISTER_COMPONENT(NestingTestNote);

std::string Repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
std::string DeepArray(int n) {
    return Repeat("[", n) + Repeat("]", n);
}
std::string DeepField(int n) {
    return Repeat(R"({"a": )", n) + "1" + Repeat("}", n);
}
// `n` objects, each the only child of the one before.
std::string NestedObjects(int n) {
    return Repeat(R"({"name": "O", "children": [)", n - 1) + R"({"name": "O"})" + Repeat("]}", n - 1);
}

// Each deep document alone (an asset file) and as an object entry (a scene or prefab): nested objects are
// the entry, a deep value is a component's field.
struct Deep {
    const char* what;
    std::string text;
    std::string entry;
};
std::vector<Deep> DeepDocuments() {
    auto inField = [](const std::string& value) {
        return R"({"name": "A", "components": [{"type": "NestingTestNote", "words": )" + value + "}]}";
    };
    return {{"a 100,000-deep array", DeepArray(100000), inField(DeepArray(100000))},
            {"a 100,000-deep field", DeepField(100000), inField(DeepField(100000))},
            {"20,000 nested objects", NestedObjects(20000), NestedObjects(20000)}};
}

const std::string kRefusal = "nested deeper than 256 levels";

using DeepContent = ContentFixture;

TEST_F(DeepContent, DeepScenesPrefabsAndAssetFilesAreRefusedNamingTheFile) {
    for (const Deep& d : DeepDocuments()) {
        std::string error;
        EXPECT_FALSE(Load("[" + d.entry + "]", error)) << d.what;
        EXPECT_EQ(error, "Test.json: " + kRefusal) << d.what;

        Write("prefabs/Deep.json", d.entry);
        EXPECT_FALSE(Load(R"([{"prefab": "Deep"}])", error)) << d.what;
        EXPECT_EQ(error, "prefabs/Deep.json: " + kRefusal + " (in the instance at Test.json: Deep)")
            << d.what;

        Assets::Reset();
        Assets::SetRoot(dir_ + "/assets");
        Write("assets/deep.json", d.text);
        EXPECT_EQ(Assets::Problems(), std::vector<std::string>{"assets/deep.json: " + kRefusal}) << d.what;
    }
}

TEST_F(DeepContent, PrefabsPlacingPrefabsStopAtTheObjectLimit) {
    // Each prefab holds 100 nested objects and places the next at the bottom: no file is deep on its own.
    auto chain = [&](const std::string& name, const std::string& next) {
        std::string inner = next.empty() ? R"({"name": "End"})" : R"({"prefab": ")" + next + R"("})";
        Write("prefabs/" + name + ".json",
              Repeat(R"({"name": "O", "children": [)", 100) + inner + Repeat("]}", 100));
    };
    chain("Inner", "");
    chain("Outer", "Inner");
    std::string error;
    EXPECT_FALSE(Load(R"([{"prefab": "Outer"}])", error));
    EXPECT_NE(error.find("prefabs/Inner.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(": objects nested deeper than 128 levels (in the instance at prefabs/Outer.json: "),
              std::string::npos)
        << error;

    chain("Outer", "");
    EXPECT_TRUE(Load(R"([{"prefab": "Outer"}])", error)) << "101 levels are within the limit: " << error;
}

TEST(NestingLimit, JsonIsMeasuredOutsideStringsAndComments) {
    const std::string atLimit = DeepArray(256), overLimit = DeepArray(257);
    struct Case {
        std::string text;
        bool within;
    };
    const Case cases[] = {
        {atLimit, true},
        {overLimit, false},
        {"[" + DeepField(255) + "]", true},
        {"[" + DeepField(256) + "]", false},
        {R"(")" + Repeat("[", 1000) + R"(")", true},
        {R"(["\"", )" + atLimit + "]", false},
        {R"(["\\", )" + DeepArray(255) + "]", true},
        {"// " + Repeat("[", 1000) + "\n" + atLimit, true},
        {"/* " + Repeat("{", 1000) + " */ " + atLimit, true},
        {Repeat("[]", 10000), true},
        {Repeat("[", 300), false},
        {"", true},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(NestingLimit::JsonWithin(cases[i].text), cases[i].within) << "case " << i;
}

TEST(NestingLimit, XmlIsMeasuredAcrossSiblingsWithoutRecursion) {
    auto depthOk = [](const std::string& xml) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(xml.c_str()));
        return NestingLimit::XmlWithin(doc);
    };
    EXPECT_TRUE(depthOk(Repeat("<a>", 256) + Repeat("</a>", 256)));
    EXPECT_FALSE(depthOk(Repeat("<a>", 257) + Repeat("</a>", 257)));
    EXPECT_FALSE(depthOk(Repeat("<a>", 100000) + Repeat("</a>", 100000)));
    // Deep enough only in the last of many siblings, and text counts as a level below its element.
    EXPECT_FALSE(
        depthOk("<r>" + Repeat("<b/>", 1000) + Repeat("<a>", 255) + "x" + Repeat("</a>", 255) + "</r>"));
    EXPECT_TRUE(
        depthOk("<r>" + Repeat("<b/>", 1000) + Repeat("<a>", 254) + "x" + Repeat("</a>", 254) + "</r>"));
}

}  // namespace
