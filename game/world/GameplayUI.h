#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/TheEventManager.h"
#include "game/world/CameraController.h"
#include "game/world/CanvasGroupController.h"

namespace engine {
class Component;
class FieldVisitor;
class GameObject;
}  // namespace engine

namespace game {

class Password;
class Room;

// The chapter scene's play screen: six buttons and three button groups that follow the camera in front.
// It keeps a stack of the cameras switched on since the scene settled, each with an order value, and shows
// the group of the camera just switched on or, when one goes off, of the camera now in front.
class GameplayUI {
  public:
    engine::Ref<engine::Button> buSetting;
    engine::Ref<engine::Button> buHint;
    engine::Ref<engine::Button> buExitFromItemCamera;
    engine::Ref<engine::Button> buExitFromRoomPuzzle;
    engine::Ref<engine::Button> buSkipPuzzle;
    engine::Ref<engine::Button> buResetPuzzle;
    engine::Ref<engine::GameObject> objReadyHintToShow;
    engine::Ref<CanvasGroupController> UiGroup_NormalRoom;
    engine::Ref<CanvasGroupController> UiGroup_PuzzleRoom;
    engine::Ref<CanvasGroupController> UiGroup_ZoomeItem;
    std::vector<engine::Ref<CameraController>> LIST_CURRENT_CAMERA;
    bool isMainRoomCameraShowing = true;

    Password* CURRENT_PASSWORD() const;
    void CURRENT_PASSWORD(Password* password);

    // Creation: listens to the bus's room, camera and password events, owned by `host`.
    void Create(engine::Component* host);
    // 0.5 s into the scene: wires the buttons and shows the group of the first room's camera.
    void Start();
    void Destroy();

    // Each frame: the hint-ready marker shows exactly while the hint manager has a hint for the room.
    void UpdateHintMarker();
    void ShowUIFor(CameraController* camera);
    // Switches off the close-up in front; only logs when there is none.
    void ExitCurrentZoomCamera();
    // The close-up of the stack with the highest order value (the earliest among equals), or none.
    CameraController* GetMaxValueZoomCameraInList() const;
    // The newest camera of the stack whose object is active; inactive ones on top are dropped.
    CameraController* GetLastCameraInList();
    // Switches off every close-up of the stack.
    void HideAllItemZoomCamera();
    void SetButton(engine::Button* button);

    void HandleOnRoomEvent(TheEventManager::ROOM_EVENT e, Room* room);
    void HandleOnCameraEvent(TheEventManager::CAMERA e, CameraController* camera);
    void HandleOnPasswordEvent(TheEventManager::PASSWORD_EVENTS e, Password* password);
    // The reset and skip buttons as the puzzle allows them; none without a puzzle.
    void ShowPuzzleButtons(const Password* password);

    void VisitFields(engine::FieldVisitor& v);

  private:
    // The camera in front once one went off: the newest close-up, else the camera with the highest value.
    CameraController* CameraInFront() const;
    void RemoveFromStack(const CameraController* camera);

    engine::Ref<Password> currentPassword;
    engine::Ref<engine::Component> host_;
    uint64_t roomToken_ = 0;
    uint64_t cameraToken_ = 0;
    uint64_t passwordToken_ = 0;
};

}  // namespace game
