#pragma once
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/TimeMode.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorController;

// Plays the clips of a state graph on its object. Whenever it is enabled it starts over: flags back to their
// defaults, the default state entered at time 0 (unless keepStateOnDisable). A state entered during a frame
// shows its first frame at that frame's LateUpdate phase and runs from the next frame on. Clip events call
// ReceiveInvoke(function) on every component of the object, once per pass of the clip. Nothing advances
// while the object is inactive.
class Animator : public Component {
  public:
    ENGINE_TYPE_NAME(Animator)

    AnimatorController* controller = nullptr;  // when set, its graph is used instead of `graph`
    AnimatorGraph graph;
    float speed = 1;
    TimeMode updateMode = TimeMode::Scaled;
    bool keepStateOnDisable = false;

    void VisitFields(FieldVisitor& v) override;
    Component* CloneInto(GameObject& target) const override;
    void OnEnable() override;
    void OnDisable() override;

    void Play(std::string_view state);               // enters the state from its start, also the current one
    void Play(int stateHash);                        // the same, by StringToHash of the state's name;
                                                     // 0 replays the current state from its start
    static int StringToHash(std::string_view name);  // FNV-1a of the name
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Empty when no state is entered.
    const std::string& currentState() const;
    bool IsInState(std::string_view name) const { return currentState() == name; }
    float stateTime() const { return time_; }
    // Time in the state over its clip's length, counting passes of a looping clip (1.5 = halfway through
    // the second pass).
    float normalizedTime() const;

    const AnimatorGraph& activeGraph() const;

    // Engine side: advance every live animator.
    static void AdvanceAll();

  private:
    void Restart();
    void Enter(int state);
    void Advance(float dt);
    bool TakeTransition(bool exitTimeOnly);
    bool Condition(const AnimatorTransition& t) const;
    void ApplyPose();
    bool FireEvents(const AnimationClip& clip, float from, float to, bool inclusive);
    void Warn(const std::string& key, const std::string& line);

    std::vector<std::pair<std::string, bool>> flags_;
    int state_ = -1;
    float time_ = 0;      // within the current pass
    float elapsed_ = 0;   // since the state was entered
    bool fresh_ = false;  // entered and not yet shown: events at the start time fire on the next advance
    int enterFrame_ = -1;
    uint64_t generation_ = 0;
    bool restartPending_ = true;
    std::set<std::string> warned_;
};

}  // namespace engine
