/*
 * Turns clicks on the popup's buttons into actions on the audio manager, the current game info,
 * the UI manager and the scene loader. Start wires the buttons to one handler, SetButton, which
 * finds the action by comparing the button with the fields. Ad and consent calls go through a
 * shared static AdsLink, whose functions may be unset. The mute flags live in the audio manager,
 * and UpdateUI copies them to the switches after a toggle and whenever the popup is enabled.
 */
#include "game/ui/Setting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Image.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"
#include "game/ui/UiSound.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Setting);

namespace {
// The link is a function-local static, created on first use, so it can be installed before a
// Setting exists.
Setting::AdsLink& Link() {
    static Setting::AdsLink link;
    // The comma expression registers the reset a single time, on the first call. The callback
    // re-enters Link through ResetAdsLink, which is harmless as long as it runs after this
    // initialisation has finished.
    static const bool registered = (engine::StaticReset::Register([] { Setting::ResetAdsLink(); }), true);
    (void)registered;
    return link;
}

const InfoGame* CurrentInfo() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data ? data->CURRENT() : nullptr;
}

// A missing loader is logged rather than treated as an error, so the click simply leaves the
// player where they are.
void OpenScene(TheSceneManager::SCENE scene) {
    if (TheSceneManager* loader = TheSceneManager::GetInstance())
        loader->OpenScene(scene);
    else
        Log::Info("[Setting] no scene loader: the scene is not opened");
}

engine::Text* CaptionOf(const engine::Ref<engine::Button>& button) {
    const engine::Button* b = button.get();
    return b ? b->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}
}  // namespace

void Setting::SetAdsLink(AdsLink link) {
    // Replaces the link as a whole: a function left empty in the new one becomes unset and does
    // not keep its earlier value.
    Link() = std::move(link);
}

void Setting::ResetAdsLink() {
    Link() = AdsLink{};
}

std::optional<bool> Setting::PrivacyFormAvailable() {
    const AdsLink& link = Link();
    // Calling an empty std::function throws, so each of these wrappers tests its function first.
    // The optional keeps "no controller" (nullopt) apart from "a controller without a form"
    // (false).
    return link.privacyFormAvailable ? link.privacyFormAvailable() : std::nullopt;
}

bool Setting::ShowInterstitialWithGlobalCountTime() {
    const AdsLink& link = Link();
    return link.showInterstitialWithGlobalCountTime && link.showInterstitialWithGlobalCountTime();
}

bool Setting::ShowPrivacyOptions() {
    const AdsLink& link = Link();
    return link.showPrivacyOptions && link.showPrivacyOptions();
}

engine::Text* Setting::txtMusic() const {
    return CaptionOf(buMusic);
}

engine::Text* Setting::txtSound() const {
    return CaptionOf(buSound);
}

// The click sound comes before the null test, so it is heard even when the button matches nothing.
void Setting::SetButton(engine::Button* _bu) {
    UiSound::Play(UiSound::SOUND::ui_click);
    if (!_bu) return;
    TheAudioManager* audio = TheAudioManager::GetInstance();
    const InfoGame* info = CurrentInfo();
    // Since _bu is not null here, an unset field, whose get() is null, cannot match it. If two
    // fields held the same button, the earlier branch would win.
    if (_bu == buMusic.get()) {
        // Mute() without an argument reads the flag and with one sets it, so this is a toggle.
        // UpdateUI has to follow it to show the new state.
        if (audio) audio->MUSIC.Mute(!audio->MUSIC.Mute());
        UpdateUI();
    } else if (_bu == buSound.get()) {
        if (audio) audio->SOUND.Mute(!audio->SOUND.Mute());
        UpdateUI();
    } else if (_bu == buFacebook.get()) {
        if (info) info->OpenFacebook();
    } else if (_bu == buMoregame.get()) {
        if (info) info->OpenStoreLink();
    } else if (_bu == buLike.get()) {
        if (info) info->OpenGameLink();
    } else if (_bu == buBugReport.get()) {
        if (info) info->SentContactMail();
    } else if (_bu == buTutorial.get()) {
        if (TheUIManager* manager = TheUIManager::GetInstance())
            manager->ShowPopup(TheUIManager::POP_UP::tutorial);
    } else if (_bu == buAboutus.get()) {
        if (TheUIManager* manager = TheUIManager::GetInstance())
            manager->ShowPopup(TheUIManager::POP_UP::about_us);
    } else if (_bu == buMenu.get()) {
        // The result is ignored on purpose of flow: the scene is requested whether or not an
        // interstitial was shown.
        ShowInterstitialWithGlobalCountTime();
        OpenScene(TheSceneManager::SCENE::Menu);
    } else if (_bu == buQuit.get()) {
        ShowInterstitialWithGlobalCountTime();
        // Quitting runs as a routine, so this handler returns at once and the app ends only after
        // kQuitDelay, 0.5 seconds.
        StartRoutine(ieQuit(kQuitDelay));
    } else if (_bu == buPrivacyPolicy.get()) {
        // The popup is hidden whatever this returns, so the click closes it even when no options
        // could be shown.
        ShowPrivacyOptions();
        if (TheUIManager* manager = TheUIManager::GetInstance()) manager->HidePopup(ePopup, 0);
    } else if (_bu == buShop.get()) {
        if (TheUIManager* manager = TheUIManager::GetInstance())
            manager->ShowPopup(TheUIManager::POP_UP::shop);
    } else if (_bu == buStory.get()) {
        OpenScene(TheSceneManager::SCENE::Trailer);  // no such scene ships: the loader refuses it
    }
}

// Colours the button and sets its caption independently, so a switch lacking one of the two still
// shows the other.
void Setting::ShowSwitch(engine::Button* button, engine::Text* caption, bool muted, const char* onText,
                         const char* offText) {
    if (button) {
        // The cast yields null both for an unset target graphic and for one that is not an image;
        // the button's own image is then the fallback.
        engine::Image* image = dynamic_cast<engine::Image*>(button->targetGraphic.get());
        if (!image) image = button->GetComponent<engine::Image>();
        if (image) image->color = muted ? kOffColor : kOnColor;
    }
    if (caption) caption->text = muted ? offText : onText;
}

void Setting::UpdateUI() {
    const TheAudioManager* audio = TheAudioManager::GetInstance();
    if (!audio) return;  // no flags to show
    ShowSwitch(buMusic.get(), txtMusic(), audio->MUSIC.Mute(), "Music on", "Music off");
    ShowSwitch(buSound.get(), txtSound(), audio->SOUND.Mute(), "Sound on", "Sound off");
}

engine::Routine Setting::ieQuit(float _time) {
    engine::WaitForSeconds wait{_time};
    co_await wait;
    engine::Application::Quit();
}

// Takes the reference by value because the closure stores it and outlives this call.
void Setting::Wire(engine::Ref<engine::Button> button) {
    engine::Button* b = button.get();
    if (!b) return;
    // The closure looks the button up again at each click instead of keeping a raw pointer. The
    // button is also passed to Subscribe along with the popup.
    b->onClick.Subscribe(this, b, [this, button] { SetButton(button.get()); });
}

void Setting::Start() {
    // Subscribes the back button, which is not among the buttons wired below.
    Popup::Start();
    // The list holds pointers to the fields, so building it copies no references; Wire skips the
    // unset ones.
    for (const engine::Ref<engine::Button>* button :
         {&buMusic, &buSound, &buFacebook, &buMoregame, &buLike, &buBugReport, &buTutorial, &buMenu,
          &buPrivacyPolicy, &buShop, &buAboutus})
        Wire(*button);
    // The quit button reaches the same handler; the story button is never wired (its scene does not ship).
    Wire(buQuit);
    if (engine::Text* version = txtVersion.get()) version->text = "Version " + engine::Application::version();
}

void Setting::OnEnable() {
    // A missing consent controller counts as no form, so the button hides rather than the popup failing.
    if (engine::Button* privacy = buPrivacyPolicy.get())
        privacy->gameObject()->SetActive(PrivacyFormAvailable().value_or(false));
    // Every showing refreshes the switches, with or without a privacy button.
    UpdateUI();
}

// The names given here are the keys of the fields, so each must keep matching the content that
// uses it.
void Setting::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("buMusic", buMusic);
    v("buSound", buSound);
    v("buFacebook", buFacebook);
    v("buMoregame", buMoregame);
    v("buLike", buLike);
    v("buBugReport", buBugReport);
    v("buTutorial", buTutorial);
    v("buAboutus", buAboutus);
    v("buMenu", buMenu);
    v("buQuit", buQuit);
    v("buPrivacyPolicy", buPrivacyPolicy);
    v("buShop", buShop);
    v("buStory", buStory);
    v("txtVersion", txtVersion);
}

}  // namespace game
