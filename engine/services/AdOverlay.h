#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

// The full-screen screen that the ad and consent stand-ins put over the game: a dark cover that keeps every
// tap off what lies below, a title, a line of text and a row of buttons. It survives scene loads, so an ad
// open during a scene change still closes. With `seconds` above 0 the line counts down and `onElapsed`
// runs once when it reaches 0 (real time).
class AdOverlay : public Component {
  public:
    struct Choice {
        std::string name;     // the button object's name (what play scripts tap)
        std::string caption;  // its label
        std::function<void()> onClick;
    };
    struct Layout {
        std::string name = "AdOverlay";  // the root object's name
        std::string title;
        std::string line;         // shown under the title; with a countdown, before the seconds left
        std::string elapsedLine;  // replaces the line once the countdown has run out
        float seconds = 0;
        std::function<void()> onElapsed;
        std::vector<Choice> choices;
    };

    static constexpr int kSortingOrder = 30000;  // above the popup canvas

    // Builds and shows one; the root is returned so the caller can close it.
    static AdOverlay* Open(Layout layout);
    // Destroys the overlay (at the end of the frame); safe on an overlay already closing.
    void Close();
    bool elapsed() const { return elapsed_; }
    bool closing() const { return closing_; }
    float secondsLeft() const { return left_; }
    Text* line() const { return line_.get(); }
    // Clicks the named choice as a tap would (tests without an event system): the overlay closes, then the
    // choice's handler runs.
    bool Click(const std::string& choiceName);

    void Update() override;

  private:
    void ShowLine();

    Layout layout_;
    float left_ = 0;
    bool elapsed_ = false;
    bool closing_ = false;
    Ref<Text> line_;
};

}  // namespace engine
