#pragma once

namespace game {

// Play-script commands on the inventory: "expect-bag [ID...]" (the bag in order), "expect-used [ID...]"
// (the chapter record's used ids in order), "expect-chosen ID|none" and "expect-pickup ID true|false" (a
// pick-up of the item lies in the scene), and "collect-item ID" (the item is found, as by its pick-up).
// Registered once when the game library is loaded.
class InventoryPlayCommands {
  public:
    static void Register();
};

}  // namespace game
