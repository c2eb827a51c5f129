// Anchor of the game library; the subsystems live in the folders beside it.
namespace game {
int moduleVersion() { return 1; }
}  // namespace game
