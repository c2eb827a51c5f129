#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/IntroVoice.h"
#include "game/frontend/TextVoice.h"

namespace game {

// The intro story a new game plays before chapter 1: pages of a picture and caption lines, one line per
// tap of Next, which hides itself for a moment after every line. Reset replays the story; Skip, and Next
// after the last line, open chapter 1.
class MainCode_Intro : public engine::Component {
  public:
    ENGINE_TYPE_NAME(MainCode_Intro)

    using IntroVoice = game::IntroVoice;
    using TextVoice = game::TextVoice;

    static constexpr float kFirstLineDelay = 2.0f;  // scaled seconds from the start to the first line
    static constexpr float kNextHiddenTime = 2.5f;  // scaled seconds Next stays hidden after each line

    engine::Ref<engine::Text> txtTextVoice;  // the one caption text of every page
    std::vector<IntroVoice> LIST_INTRO_VOICE;
    engine::Ref<engine::Button> buReset;
    engine::Ref<engine::Button> buSkip;
    engine::Ref<engine::Button> buSetting;
    engine::Ref<engine::Button> buNextTextVoice;
    engine::AudioClip* auStartingGameplay = nullptr;  // played when the story is skipped

    // The page being shown, or null before the first line.
    IntroVoice* thisCurrentIntroVoice() const;
    int iIntroVoiceIndex() const { return _iIntroVoiceIndex; }
    // Every page has shown its last line; a story without pages is complete.
    bool isIntroVoiceCompleted() const;

    // The handler of the four buttons.
    void SetButton(engine::Button* bu);
    // Shows the next line, moving to the next page with lines when the current one is done.
    void NextTextVoice();
    // Back to before the first line, then shows it.
    void ResetTextVoice();
    void HideAllIntroVoice();
    // Hides Next, waits, shows it again.
    engine::Routine IeAnimationNextIntroTextButton();

    void Start() override;
    bool ReceiveInvoke(std::string_view method) override;
    void VisitFields(engine::FieldVisitor& v) override;

  private:
    static void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    // Asks for chapter 1; whether a scene load is now under way.
    bool OpenChapter1();

    int _iIntroVoiceIndex = -1;
};

}  // namespace game
