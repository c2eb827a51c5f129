// The shipped Chapter1 scene loaded over the game's content, for the tests that check how the chapter is
// wired.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/world/Room.h"
#include "game/world/TheRoomManager.h"
#include "tests/content/game_content_fixture.h"

namespace content_test {

class Chapter1SceneTest : public GameContentTest {
  protected:
    void SetUp() override {
        GameContentTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine::SceneManager::LoadScene("Chapter1"))
            << (engine::Log::Lines().empty() ? std::string("no log") : engine::Log::Lines().back());
        rooms = engine::SceneManager::FindFirstActive<game::TheRoomManager>();
        ASSERT_TRUE(rooms) << "the chapter has no room manager";
        ASSERT_FALSE(rooms->ListAllRoom.empty());
    }

    static const game::Room* RoomOf(const engine::Component* c) {
        return c->gameObject()->GetComponentInParent<game::Room>();
    }
    // The object's path from the scene root, for messages.
    static std::string NameOf(const engine::GameObject* o) {
        std::string path;
        for (; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
        return path;
    }

    game::TheRoomManager* rooms = nullptr;
};

}  // namespace content_test
