// One of the chapter's puzzle room prefabs loaded alone in a scene with the audio manager, the game running,
// with taps and swipes aimed through the room's own camera.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "game/foundation/GameLoop.h"
#include "game/puzzles/Password.h"
#include "game/puzzles/chapter1/PointGraph.h"
#include "game/puzzles/motion/Point.h"
#include "game/world/PuzzleRoom.h"
#include "tests/content/game_content_fixture.h"

namespace puzzle_room_test {

using game::MotionRules::LINK;

// One puzzle room prefab placed alone in a scene, the game running.
class PuzzleRoomContent : public content_test::GameContentTest {
  protected:
    void Open(const std::string& prefab) {
        static std::string text;
        text = R"({"objects": [{"prefab": "AudioManager"}, {"prefab": ")" + prefab +
               R"(", "transform": {"position": [100, -100]}}]})";
        engine::SceneManager::SetSource(
            [](const std::string& name) { return name == "PuzzleTest"; },
            [](const std::string& name, const std::function<void(float)>& progress, std::string& error) {
                return engine::SceneLoader::LoadText(text, "PuzzleTest.json", name,
                                                     engine::Application::contentPath(), progress, error);
            });
        ASSERT_TRUE(engine::SceneManager::LoadScene("PuzzleTest"))
            << (engine::Log::Lines().empty() ? std::string("no log") : engine::Log::Lines().back());
        game::GameLoop::SetState(game::GameLoop::STATE::Running);
        room = engine::SceneManager::FindFirstActive<game::PuzzleRoom>();
        ASSERT_TRUE(room) << prefab << " has no puzzle room";
        ASSERT_TRUE(room->thisPassword()) << prefab << " names no puzzle";
        EXPECT_FALSE(room->thisPassword()->UNLOCKED());
        EXPECT_TRUE(room->thisPassword()->PUZZLE_DATA()) << "no puzzle id";
        Step(2);
        engine::AudioDevice::ClearRecording();
    }
    // The effects the room played once, in order, since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        const auto& recording = engine::AudioDevice::Recording();
        for (size_t i = heardMark; i < recording.size(); ++i)
            if (recording[i].kind == engine::AudioEventKind::OneShot) clips.push_back(recording[i].clip);
        heardMark = recording.size();
        return clips;
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(engine::Engine::kHeadlessStep);
    }
    engine::Vector2 Screen(const engine::GameObject& object) const {
        engine::Vector3 s = room->thisRoomCamera->WorldToScreenPoint(object.transform().position());
        return {s.x, s.y};
    }
    // An object of the room, by its path below the room's root.
    engine::GameObject* Obj(const std::string& path) const {
        engine::GameObject* object = engine::SceneManager::Find(room->gameObject()->name() + "/" + path);
        EXPECT_TRUE(object) << path;
        return object;
    }
    // A world point as the room's camera puts it on the screen.
    engine::Vector2 ScreenAt(engine::Vector2 world) const {
        engine::Vector3 s = room->thisRoomCamera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // A finger pressed at the world point `from`, moved there in four steps and lifted at `to`.
    void DragFromTo(engine::Vector2 from, engine::Vector2 to) {
        engine::InputDriver::TouchDown(0, ScreenAt(from));
        Step();
        for (int i = 1; i <= 4; ++i) {
            engine::InputDriver::TouchMove(0, ScreenAt(from + (to - from) * (i / 4.0f)));
            Step();
        }
        engine::InputDriver::TouchUp(0, ScreenAt(to));
        Step();
    }
    void Tap(const engine::GameObject& object) { TapAt(Screen(object)); }
    // A tap at a point of the room, in the room's own coordinates.
    void TapLocal(engine::Vector2 local) {
        engine::Vector3 w = room->transform().TransformPoint({local.x, local.y, 0});
        engine::Vector3 s = room->thisRoomCamera->WorldToScreenPoint(w);
        TapAt({s.x, s.y});
    }
    void TapAt(engine::Vector2 at) {
        engine::InputDriver::TouchDown(0, at);
        Step();
        engine::InputDriver::TouchUp(0, at);
        Step();
    }
    void Swipe(const engine::GameObject& object, LINK direction) { SwipeFrom(Screen(object), direction); }
    void SwipeFrom(engine::Vector2 from, LINK direction) {
        engine::Vector2 d = direction == LINK::Up     ? engine::Vector2{0, 120}
                            : direction == LINK::Down ? engine::Vector2{0, -120}
                            : direction == LINK::Left ? engine::Vector2{-120, 0}
                                                      : engine::Vector2{120, 0};
        engine::InputDriver::TouchDown(0, from);
        Step();
        engine::InputDriver::TouchMove(0, from + d * 0.5f);
        Step();
        engine::InputDriver::TouchUp(0, from + d);
        Step();
    }

    game::PuzzleRoom* room = nullptr;
    size_t heardMark = 0;
};

// The grid points of a puzzle as a graph, with each point's position in the list.
struct Graph {
    game::PointGraph graph;
    std::map<const game::Point*, int> index;
    int Of(const game::Point* p) const {
        auto it = index.find(p);
        return it == index.end() ? -1 : it->second;
    }
};
inline Graph GraphOf(const std::vector<engine::Ref<game::Point>>& points) {
    Graph g;
    for (const auto& p : points) {
        g.index[p.get()] = g.graph.size();
        g.graph.pos.push_back(p->vPOS());
    }
    for (const auto& p : points) {
        const game::Point* links[8] = {p->thisPoint_Up.get(),       p->thisPoint_Down.get(),
                                       p->thisPoint_Right.get(),    p->thisPoint_Left.get(),
                                       p->thisPoint_UpLeft.get(),   p->thisPoint_UpRight.get(),
                                       p->thisPoint_DownLeft.get(), p->thisPoint_DownRight.get()};
        std::array<int, 8> row;
        for (int i = 0; i < 8; ++i) row[i] = g.Of(links[i]);
        g.graph.links.push_back(row);
    }
    return g;
}

}  // namespace puzzle_room_test
