#pragma once
#include <functional>

#include "engine/core/Object.h"

namespace game {

// The one rule by which every screen that blocks the world hands the game state back when it closes: the
// state stays ShowingUI while any popup other than the loading curtain, or any other blocking screen (the
// hint panel, the bag screen), is still showing, or while a scene load runs (the world under the curtain
// must not come alive), and becomes Running otherwise. Opening such a screen sets ShowingUI directly;
// closing one calls Refresh, and so does the scene loader once its curtain is gone.
class UiState {
  public:
    // ShowingUI while IsAnyShowing() or IsLoadingScene(), else Running.
    static void Refresh();
    // The scene loader is between a request and the lifting of its curtain.
    static bool IsLoadingScene();
    // A popup other than the loading curtain, or a registered screen, is showing.
    static bool IsAnyShowing();

    // A blocking screen that is not a popup registers how to tell whether it shows. The entry goes when
    // the owner is destroyed or removes it; registering an owner again replaces its entry.
    static void AddScreen(const engine::Object* owner, std::function<bool()> isShowing);
    static void RemoveScreen(const engine::Object* owner);

    static void Reset();
};

}  // namespace game
