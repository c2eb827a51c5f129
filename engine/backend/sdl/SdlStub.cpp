// The SDL backend's sources live beside this file; this keeps the library non-empty until they land.
namespace engine::sdl {
int backendVersion() { return 0; }
}  // namespace engine::sdl
