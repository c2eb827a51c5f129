/*
 * Builds a full-screen cover with text and buttons, runs its countdown and closes it. Open()
 * assembles the object tree while it is inactive, wires the buttons and then activates it. From
 * there Update() drives the countdown, and a tap goes through Click(), which closes the overlay
 * before running the choice's handler. The closing_ flag guards all of this between Close() and
 * the actual destruction.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
GameObject* Child(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* g = parent->AddChild(std::make_unique<GameObject>(name));
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return g;
}

Text* Label(GameObject* g, const std::string& text, float fontSize, Color color) {
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    // Text lets taps through, so a button's label doesn't take the tap meant for the button
    // beneath it.
    t->raycastTarget = false;
    return t;
}
}  // namespace

AdOverlay* AdOverlay::Open(Layout layout) {
    GameObject* root = SceneManager::CreateGameObject(layout.name);
    root->SetActive(false);  // built whole before anything of it wakes
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingLayerName = "global_ui";
    canvas->sortingOrder = kSortingOrder;
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 0.5f;
    auto* rt = root->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* cover = root->AddComponent<Image>();
    cover->color = Color{0.03f, 0.03f, 0.05f, 0.96f};  // a raycast target: taps stop here

    Label(Child(root, "Title", {0, 150}, {1000, 80}), layout.title, 44, Color{0.95f, 0.72f, 0.29f, 1});
    Text* line =
        Label(Child(root, "Line", {0, 40}, {1000, 120}), layout.line, 30, Color{0.96f, 0.92f, 0.85f, 1});

    // Centres the row on x = 0. Two choices take 2 * 300 + 40 = 640, so the button centres fall at
    // -170 and 170. The empty check keeps the unsigned size() - 1 from wrapping.
    const float width = 300, gap = 40;
    const float total =
        layout.choices.size() * width + (layout.choices.empty() ? 0 : (layout.choices.size() - 1) * gap);
    float x = -total / 2 + width / 2;
    for (const Choice& c : layout.choices) {
        GameObject* b = Child(root, c.name, {x, -140}, {width, 80});
        auto* image = b->AddComponent<Image>();
        image->color = Color{0.95f, 0.72f, 0.29f, 1};
        auto* button = b->AddComponent<Button>();
        button->targetGraphic = image;
        Label(Child(b, "Label", {0, 0}, {width, 80}), c.caption, 28, Color{0.1f, 0.13f, 0.22f, 1});
        x += width + gap;
    }

    auto* self = root->AddComponent<AdOverlay>();
    self->layout_ = std::move(layout);
    self->left_ = self->layout_.seconds;
    // Without a countdown the overlay starts out elapsed, so Update() returns early and onElapsed
    // never runs.
    self->elapsed_ = self->layout_.seconds <= 0;
    self->line_ = line;
    // Buttons are wired after the layout has moved into the component, so each click reads the live choice.
    for (size_t i = 0; i < self->layout_.choices.size(); ++i) {
        // Children 0 and 1 are the title and the line, so button i is child 2 + i. Another child
        // added ahead of the buttons would shift this index.
        GameObject* b = root->transform().GetChild(static_cast<int>(2 + i))->gameObject();
        Ref<AdOverlay> ref = self;
        std::string name = self->layout_.choices[i].name;
        b->GetComponent<Button>()->onClick.Subscribe(self, nullptr, [ref, name] {
            if (AdOverlay* o = ref.get()) o->Click(name);
        });
    }
    self->ShowLine();
    // Done before activation, so the overlay is already kept across scene loads when its
    // components wake.
    SceneManager::DontDestroyOnLoad(root);
    root->SetActive(true);
    return self;
}

// Returns false and leaves the overlay open for an unknown name. If two choices share a name, the
// first one answers for both buttons.
bool AdOverlay::Click(const std::string& choiceName) {
    if (closing_) return false;
    for (const Choice& c : layout_.choices)
        if (c.name == choiceName) {
            // A copy, so the handler stays valid while it runs, whatever it does to the overlay.
            std::function<void()> fn = c.onClick;
            Close();  // every choice ends the overlay, also when nobody is left to hear the click
            if (fn) fn();
            return true;
        }
    return false;
}

void AdOverlay::Close() {
    if (closing_) return;
    // Set before Destroy(), since the object lives on until the end of the frame; further clicks
    // and countdown steps in that time are ignored.
    closing_ = true;
    Destroy(gameObject());
}

void AdOverlay::ShowLine() {
    Text* t = line_.get();
    if (!t) return;
    // The seconds are rounded up: 4.2 left reads 5, and 1 stays until the time is up.
    if (layout_.seconds <= 0)
        t->text = layout_.line;
    else if (elapsed_)
        t->text = layout_.elapsedLine.empty() ? layout_.line : layout_.elapsedLine;
    else
        t->text = layout_.line + " " + std::to_string(static_cast<int>(std::ceil(left_)));
}

void AdOverlay::Update() {
    if (elapsed_ || closing_) return;
    // Unscaled time, so the countdown goes on while the game's time scale is 0.
    left_ -= Time::unscaledDeltaTime();
    if (left_ <= 0) {
        left_ = 0;
        // Set before the callback, so onElapsed runs once even if it leads back here.
        elapsed_ = true;
        if (layout_.onElapsed) {
            std::function<void()> fn = layout_.onElapsed;
            fn();
        }
    }
    ShowLine();
}

}  // namespace engine
