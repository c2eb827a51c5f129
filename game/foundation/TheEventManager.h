/*
 * Declares five static channels, each carrying an enum value and all but OnGameEvents also a
 * pointer to the object concerned. Senders go through the Trigger and Post functions, while
 * listeners subscribe on the public channels themselves. Everything is static, so no instance is
 * needed and the listener lists are shared by the whole program.
 */
#pragma once
#include "engine/content/EnumInfo.h"
#include "engine/core/Event.h"

namespace game {

// Only pointers to these types are used, so forward declarations are enough, and a listener
// includes the full class only if it dereferences one.
class Room;
class Password;
class CollectionItemData;
class CameraController;

// The game's event bus. Posters and listeners never know each other; a post runs every listener subscribed
// when it began, at once and in subscription order.
class TheEventManager {
  public:
    // The numbers are explicit and skip 4 and 5: without the written 6, OnPlayerGemChanged would
    // become 4 and no longer agree with the ENGINE_ENUM table below.
    enum class GAME_EVENTS : int {
        OnSceneStarted = 0,
        OnGameReseted = 1,
        OnAdOpened = 2,
        OnAdClosed = 3,
        OnPlayerGemChanged = 6,
        OnPlayerDataInited = 7,
        OnGoldGranted = 8,
        OnNewGame = 9,
        OnGameplayStarted = 10,
    };
    enum class ROOM_EVENT : int { RoomLoaded = 0, RoomExited = 1 };
    enum class PASSWORD_EVENTS : int { unlocked = 0, skiped = 1, reseted = 2, actived = 3 };
    enum class COLLECTION_ITEM_EVENTS : int { collect_new_item = 0, use_item = 1 };
    enum class CAMERA : int { active = 0, disable = 1 };

    static engine::Event<GAME_EVENTS> OnGameEvents;
    static engine::Event<ROOM_EVENT, Room*> OnRoomEvent;
    static engine::Event<PASSWORD_EVENTS, Password*> OnPasswordEvent;
    static engine::Event<COLLECTION_ITEM_EVENTS, CollectionItemData*> OnCollectionItem;
    static engine::Event<CAMERA, CameraController*> OnCameraEvent;

    // Posting through these functions, rather than on a channel directly, keeps the main-thread
    // assertion.
    static void TriggerGameEvents(GAME_EVENTS e);
    static void TriggerRoomEvent(ROOM_EVENT e, Room* room);
    static void PostOnPasswordEvent(PASSWORD_EVENTS e, Password* password);
    static void PostCollectionItemEvent(COLLECTION_ITEM_EVENTS e, CollectionItemData* item);
    static void PostCameraEvent(CAMERA e, CameraController* camera);

    static void Reset();  // no listeners
};

}  // namespace game

ENGINE_ENUM(game::TheEventManager::GAME_EVENTS, {"OnSceneStarted", 0}, {"OnGameReseted", 1},
            {"OnAdOpened", 2}, {"OnAdClosed", 3}, {"OnPlayerGemChanged", 6}, {"OnPlayerDataInited", 7},
            {"OnGoldGranted", 8}, {"OnNewGame", 9}, {"OnGameplayStarted", 10})
ENGINE_ENUM(game::TheEventManager::ROOM_EVENT, {"RoomLoaded", 0}, {"RoomExited", 1})
ENGINE_ENUM(game::TheEventManager::PASSWORD_EVENTS, {"unlocked", 0}, {"skiped", 1}, {"reseted", 2},
            {"actived", 3})
ENGINE_ENUM(game::TheEventManager::COLLECTION_ITEM_EVENTS, {"collect_new_item", 0}, {"use_item", 1})
ENGINE_ENUM(game::TheEventManager::CAMERA, {"active", 0}, {"disable", 1})
