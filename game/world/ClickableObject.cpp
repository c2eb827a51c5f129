/*
 * Default click and swipe handlers that log a fixed prefix and the object's name; they are
 * virtual, so a derived class can replace them.
 */
#include "game/world/ClickableObject.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ClickableObject);

namespace {
void Write(const char* prefix, const engine::GameObject* object) {
    // A null object still logs the prefix, followed by an empty name.
    engine::Log::Info(std::string(prefix) + (object ? object->name() : std::string()));
}
}  // namespace

void ClickableObject::OnClick() {
    Write("[Click] ", gameObject());
}
void ClickableObject::OnSwipeUp() {
    Write("[Swipe Up] ", gameObject());
}
void ClickableObject::OnSwipeDown() {
    Write("[Swipe Down] ", gameObject());
}
void ClickableObject::OnSwipeLeft() {
    Write("[Swipe Left] ", gameObject());
}
void ClickableObject::OnSwipeRight() {
    Write("[Swipe Right] ", gameObject());
}

}  // namespace game
