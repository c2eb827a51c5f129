// An audio manager with two sources, seven effect clips and code-made tracks, over the foundation fixture.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation_fixture.h"
#include "game/ui/audio/TheAudioManager.h"

namespace audio_test {

using game::TheAudioManager;
using SOUND = TheAudioManager::SoundManager::SOUND;
using GAME_EVENTS = game::TheEventManager::GAME_EVENTS;

// A clip of that id whose length is declared, so no file is read.
inline std::unique_ptr<engine::AudioClip> Track(const std::string& id, float seconds) {
    auto clip = std::make_unique<engine::AudioClip>();
    clip->id(id);
    clip->SetFile(id + ".ogg", seconds);
    return clip;
}

inline std::unique_ptr<engine::AudioClip> Effect(const std::string& id) {
    auto clip = std::make_unique<engine::AudioClip>();
    clip->id(id);
    engine::Tone tone;
    tone.duration = 0.1f;
    clip->SetTones({tone});
    return clip;
}

class AudioTest : public foundation_test::FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        for (int i = 0; i < 7; ++i) effects.push_back(Effect("fx" + std::to_string(i)));
        menu = Track("menu", 30);
        theEnd = Track("the_end", 40);
        engine::AudioDevice::ClearRecording();
    }
    void TearDown() override {
        FoundationTest::TearDown();
        engine::AudioDevice::Install(nullptr);
    }

    // The manager on its own root with a "Sound" and a "Music" child, filled and then activated.
    TheAudioManager* AddAudioManager(std::vector<engine::AudioClip*> gameplay = {},
                                     const std::string& name = "AudioManager") {
        engine::GameObject* root = engine::SceneManager::CreateGameObject(name);
        root->SetActive(false);
        engine::AudioSource* sound = AddSource(root, "Sound", false);
        engine::AudioSource* music = AddSource(root, "Music", true);
        auto* manager = root->AddComponent<TheAudioManager>();
        for (auto& clip : effects) manager->SOUND._list.push_back(clip.get());
        manager->SOUND._audioSource = sound;
        manager->MUSIC._audioSource = music;
        manager->MUSIC.auMainMenuBG = menu.get();
        manager->MUSIC.auTheEndBG = theEnd.get();
        manager->MUSIC.auGameplayBG = std::move(gameplay);
        root->SetActive(true);
        return manager;
    }

    static engine::AudioSource* AddSource(engine::GameObject* parent, const std::string& name, bool loop) {
        engine::GameObject* child = parent->AddChild(std::make_unique<engine::GameObject>(name));
        auto* source = child->AddComponent<engine::AudioSource>();
        source->playOnAwake(false);
        source->loop(loop);
        return source;
    }

    // Clip ids that a source was told to play or play once, in order.
    static std::vector<std::string> Played(const std::string& source, engine::AudioEventKind kind) {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioDevice::Recording())
            if (e.source == source && e.kind == kind) out.push_back(e.clip);
        return out;
    }
    // Frames at which a source started a clip.
    static std::vector<int> PlayFrames(const std::string& source) {
        std::vector<int> out;
        for (const auto& e : engine::AudioDevice::Recording())
            if (e.source == source && e.kind == engine::AudioEventKind::Play) out.push_back(e.frame);
        return out;
    }

    std::vector<std::unique_ptr<engine::AudioClip>> effects;
    std::unique_ptr<engine::AudioClip> menu;
    std::unique_ptr<engine::AudioClip> theEnd;
};

}  // namespace audio_test
