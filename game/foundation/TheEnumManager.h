/*
 * Fixes the numbers for chapters, stores and rooms in plain enums and gives each value a text name
 * through ENGINE_ENUM.
 */
#pragma once
#include "engine/content/EnumInfo.h"

namespace game {

// Enums that several subsystems share. Their numbers are part of the save files and of the bus.
class TheEnumManager {
  public:
    enum class CHAPTER : int { chapter1 = 0, chapter2 = 1, chapter3 = 2, chapter4 = 3 };
    enum class PLATFORM : int { google_play = 0, amazon = 1, appstore_ios = 2, microsoft_store = 3 };
    enum class KIND_OF_ROOM : int { main_room = 0, puzzle_room = 1 };
    enum class ROOM : int { Room1 = 0, Room2 = 1, Room3 = 2, Room4 = 3, PuzzleRoom = 4 };

    // Written by hand, so a chapter added to CHAPTER stays out of a loop over this array until it
    // is listed here too.
    static constexpr CHAPTER kAllChapters[] = {CHAPTER::chapter1, CHAPTER::chapter2, CHAPTER::chapter3,
                                               CHAPTER::chapter4};
};

}  // namespace game

// The name and number pairs repeat the enum by hand, so change both together.
ENGINE_ENUM(game::TheEnumManager::CHAPTER, {"chapter1", 0}, {"chapter2", 1}, {"chapter3", 2}, {"chapter4", 3})
ENGINE_ENUM(game::TheEnumManager::PLATFORM, {"google_play", 0}, {"amazon", 1}, {"appstore_ios", 2},
            {"microsoft_store", 3})
ENGINE_ENUM(game::TheEnumManager::KIND_OF_ROOM, {"main_room", 0}, {"puzzle_room", 1})
ENGINE_ENUM(game::TheEnumManager::ROOM, {"Room1", 0}, {"Room2", 1}, {"Room3", 2}, {"Room4", 3},
            {"PuzzleRoom", 4})
