// The real menu scene's audio manager: the seven effects in id order, the tracks, and that every clip is
// synthesised, distinct, of a sensible length and quiet enough.
#include <algorithm>
#include <cstdlib>

#include "audio_fixture.h"
#include "engine/content/ContentMount.h"
#include "engine/core/Application.h"

namespace {
using namespace audio_test;

// Returns the loudest sample as a share of full scale, and 0 for an empty clip. Samples are
// widened to int so that -32768 can be made positive; it then gives slightly more than 1.
float Peak(const engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.pcm()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32767.f;
}

class AudioContent : public AudioTest {
  protected:
    // Content is mounted before the scene is loaded from it. Null means the scene failed to load
    // or has no audio manager, so callers assert the result before using it.
    TheAudioManager* MenuAudio() {
        engine::MountContent(engine::Application::contentPath());
        if (!engine::SceneManager::LoadScene("Menu")) return nullptr;
        return TheAudioManager::GetInstance();
    }
};

TEST_F(AudioContent, TheMenuPlacesTheEffectsInIdOrderAndEveryTrack) {
    TheAudioManager* m = MenuAudio();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->SOUND._list.size(), 7u);
    // The enum value serves as the list index, so a clip in the wrong place would play the wrong
    // sound. Comparing names catches a swap that the size check misses.
    for (int id = 0; id < 7; ++id) {
        const std::string* name = engine::EnumInfoOf<SOUND>().NameOf(id);
        ASSERT_TRUE(name && m->SOUND._list[static_cast<size_t>(id)]);
        EXPECT_EQ(m->SOUND._list[static_cast<size_t>(id)]->id(), *name);
    }
    ASSERT_TRUE(m->SOUND._audioSource && m->MUSIC._audioSource);
    EXPECT_FALSE(m->SOUND._audioSource->loop());
    EXPECT_TRUE(m->MUSIC._audioSource->loop());  // the menu and ending themes go on
    EXPECT_TRUE(m->MUSIC.auMainMenuBG);
    EXPECT_TRUE(m->MUSIC.auTheEndBG);
    EXPECT_GE(m->MUSIC.auGameplayBG.size(), 2u);
}

TEST_F(AudioContent, EveryClipIsSynthesisedDistinctShortOrLongEnoughAndQuiet) {
    struct Kind {
        std::vector<engine::AudioClip*> clips;
        float minSeconds, maxSeconds, maxPeak;
    };
    TheAudioManager* m = MenuAudio();
    ASSERT_TRUE(m);
    // A copy, so adding the two themes leaves the manager's gameplay list as it was.
    std::vector<engine::AudioClip*> tracks = m->MUSIC.auGameplayBG;
    tracks.push_back(m->MUSIC.auMainMenuBG);
    tracks.push_back(m->MUSIC.auTheEndBG);
    // Effects last 0.02 to 0.5 seconds with a peak up to 0.4; tracks last 20 to 60 seconds and
    // stay below 0.25 or equal to it.
    const Kind kinds[] = {{m->SOUND._list, 0.02f, 0.5f, 0.4f}, {tracks, 20.f, 60.f, 0.25f}};
    std::vector<const engine::AudioClip*> seen;
    for (const Kind& kind : kinds) {
        for (engine::AudioClip* clip : kind.clips) {
            ASSERT_TRUE(clip);
            EXPECT_TRUE(clip->isSynthesised()) << clip->id();
            EXPECT_GE(clip->length(), kind.minSeconds) << clip->id();
            EXPECT_LE(clip->length(), kind.maxSeconds) << clip->id();
            // The lower bound rejects silent clips, which would pass the loudness limit.
            EXPECT_GT(Peak(*clip), 0.02f) << clip->id();
            EXPECT_LE(Peak(*clip), kind.maxPeak) << clip->id();
            // Compares the samples, not the ids, across effects and tracks together, so the same
            // sound under two names fails.
            for (const engine::AudioClip* other : seen) EXPECT_NE(clip->pcm(), other->pcm()) << clip->id();
            seen.push_back(clip);
        }
    }
}

}  // namespace
