#pragma once

namespace engine {
class FieldVisitor;
}

namespace game {

// The chapter scene's first-second timer: camera events and puzzle activation count only once it has run
// out, so the cameras and puzzle of the room shown at the start never reach the play screen.
class CountTime {
  public:
    float iCountTime = 0;
    float fSetTimeToStop = 1.0f;
    bool isInGame = false;

    // One frame of `deltaTime` scaled seconds; isInGame is set for good once the count reaches the stop.
    void Step(float deltaTime);
    void VisitFields(engine::FieldVisitor& v);
};

}  // namespace game
