/*
 * Connects the two ways out of unusable player data, ending the application or resetting the
 * records and going to the menu scene; a button that is not set is skipped.
 */
#include "game/ui/DataError.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "game/flow/TheSceneManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/TheDataManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DataError);

void DataError::QuitGame() {
    Log::Info("Exiting the game...");
    engine::Application::Quit();
}

void DataError::ResetGame() {
    // The reset comes before the scene request, so the menu is not opened on the old records.
    // Without a data manager the menu is still requested.
    if (TheDataManager* data = TheDataManager::GetInstance()) data->ResetAllData();
    if (TheSceneManager* loader = TheSceneManager::GetInstance())
        loader->OpenScene(TheSceneManager::SCENE::Menu);
}

void DataError::Start() {
    Popup::Start();
    if (engine::Button* quit = buQuit.get()) quit->onClick.Subscribe<&DataError::QuitGame>(this);
    if (engine::Button* reset = buReset.get()) reset->onClick.Subscribe<&DataError::ResetGame>(this);
}

void DataError::VisitFields(engine::FieldVisitor& v) {
    Popup::VisitFields(v);
    v("buQuit", buQuit);
    v("buReset", buReset);
}

}  // namespace game
