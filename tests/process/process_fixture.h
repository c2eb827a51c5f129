// A data folder for runs of the real `escape`, the settings they share, play scripts written on the fly,
// and what a later run would read from the folder.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/SecureFileStore.h"
#include "engine/storage/XmlArchive.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/GameData.h"
#include "process_child.h"

namespace process_test {

// What the folder holds, read as a restarted game would, without moving anything aside.
struct Folder {
    bool readable = true;  // every record file there opens and parses
    std::shared_ptr<game::GameData> game;
    std::shared_ptr<game::ChapterData> chapter1;
};

class ProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/process_test_XXXXXX";
        dir = mkdtemp(tmpl);
        data = dir + "/data";
        std::filesystem::create_directories(data);
        settings = dir + "/settings.json";
        // No ad, consent form or connectivity warning in the way; the debug log shows the records' lines.
        std::ofstream(settings) << R"({"reachability": "on", "debugLog": true, "consent": {"region": "other"},
            "ads": {"primary": {"fill": 0}, "secondary": {"fill": 0}},
            "promotion": {"feedFile": ")"
                                << kSourceDir << R"(/tests/play/promotion-feed.json"}})";
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        engine::SecureFileStore::Reset();
        std::filesystem::remove_all(dir);
    }

    std::string Script(const std::string& name, const std::string& text) const {
        const std::string path = dir + "/" + name + ".play";
        std::ofstream(path) << text;
        return path;
    }
    // `escape` headless over the test's folder, playing `script` (or running `frames` steps).
    std::vector<std::string> Escape(const std::string& script, int frames = 0) const {
        std::vector<std::string> argv = {kEscape, "--headless", "--data-dir", data, "--settings", settings};
        if (!script.empty()) argv.insert(argv.end(), {"--play", script});
        if (frames > 0) argv.insert(argv.end(), {"--frames", std::to_string(frames)});
        return argv;
    }
    // A restart that only loads the records: clean when it exits well and finds nothing to keep aside.
    void ExpectCleanRestart() {
        Child restart(Escape("", 3));
        EXPECT_EQ(restart.Wait(), 0);
        EXPECT_EQ(restart.LinesWith("unreadable"), 0);
        EXPECT_EQ(restart.LinesWith("could not"), 0);
        for (const auto& entry : std::filesystem::directory_iterator(data))
            EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path() << " outlived a restart";
    }

    Folder Read() const {
        engine::Application::persistentDataPath(data);
        engine::SecureFileStore::Reset();
        Folder folder;
        folder.game = Record<game::GameData>("gameData", folder.readable);
        folder.chapter1 = Record<game::ChapterData>("chapter1", folder.readable);
        return folder;
    }

    std::string dir, data, settings;

  private:
    template <class T>
    static std::shared_ptr<T> Record(const char* name, bool& readable) {
        if (!engine::SecureFileStore::Exists(name)) return nullptr;
        auto read = engine::SecureFileStore::Read(name);
        auto record = std::make_shared<T>();
        std::string error;
        const std::string text = read.bytes ? std::string(read.bytes->begin(), read.bytes->end()) : "";
        if (!read.bytes || !engine::XmlArchive::Read(text, T::kXmlRoot, *record, error)) {
            ADD_FAILURE() << name << " does not read back: " << read.cause << error;
            readable = false;
            return nullptr;
        }
        return record;
    }
};

}  // namespace process_test
