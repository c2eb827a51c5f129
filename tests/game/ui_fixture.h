// A popup manager on its canvas with code-made popups (a plain popup per id, the note and the loading
// curtain), over the foundation records and an audio manager whose effects are recorded.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameLoop.h"
#include "game/ui/Loading.h"
#include "game/ui/Note.h"
#include "game/ui/Popup.h"
#include "game/ui/TheUIManager.h"

namespace ui_test {

using game::TheUIManager;
using POP_UP = TheUIManager::POP_UP;
using STATE = game::GameLoop::STATE;
using engine::AudioEventKind;

inline const std::string kSound = "AudioManager/Sound";

class UiTest : public audio_test::AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        Launch();  // the records are loaded and the state is Running
        AddAudioManager();
        Step();
        engine::AudioDevice::ClearRecording();
    }

    // The manager on a canvas root; popups are added as its children with AddPopup, AddNote, AddLoading.
    TheUIManager* AddManager(const std::string& name = "PopupCanvas") {
        engine::GameObject* root = engine::SceneManager::CreateGameObject(name);
        root->AddComponent<engine::Canvas>();
        manager = root->AddComponent<TheUIManager>();
        return manager;
    }

    // An inactive child of the manager's object carrying a popup of type P, registered after the others.
    template <class P = game::Popup>
    P* AddPopup(POP_UP id, const std::string& name, bool withBack = true) {
        auto object = std::make_unique<engine::GameObject>(name);
        object->SetActive(false);
        P* popup = object->template AddComponent<P>();
        popup->ePopup = id;
        if (withBack) popup->buBack = AddButton(*object, "Back");
        manager->gameObject()->AddChild(std::move(object));
        manager->LIST_POP_UP.push_back(popup);
        return popup;
    }

    game::Note* AddNote() {
        game::Note* note = AddPopup<game::Note>(POP_UP::note, "Note");
        note->buOK = AddButton(*note->gameObject(), "OK");
        engine::GameObject* content =
            note->gameObject()->AddChild(std::make_unique<engine::GameObject>("Content"));
        note->txtContent = content->AddComponent<engine::Text>();
        return note;
    }

    game::Loading* AddLoading() {
        game::Loading* curtain = AddPopup<game::Loading>(POP_UP::loading, "Loading", false);
        curtain->imaLoading = curtain->gameObject()->AddComponent<engine::Image>();
        engine::GameObject* text =
            curtain->gameObject()->AddChild(std::make_unique<engine::GameObject>("Text"));
        curtain->txtLoading = text->AddComponent<engine::Text>();
        return curtain;
    }

    static engine::Button* AddButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* child = parent.AddChild(std::make_unique<engine::GameObject>(name));
        return child->AddComponent<engine::Button>();
    }

    // The ids of the showing list, oldest first.
    std::vector<POP_UP> Listed() const {
        std::vector<POP_UP> out;
        for (const auto& ref : manager->LIST_SHOWING_POPUP)
            if (ref) out.push_back(ref->ePopup);
        return out;
    }

    // The back key goes down, comes up (which asks for the hide), then the frame the hide takes effect.
    static void PressBack() {
        engine::InputDriver::PressBack();
        Step(3);
    }

    static std::vector<std::string> Effects() { return Played(kSound, AudioEventKind::OneShot); }
    static std::string Click() { return "fx0"; }
    static std::string Back() { return "fx1"; }

    TheUIManager* manager = nullptr;
};

}  // namespace ui_test
