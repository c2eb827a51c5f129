#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/play/PlayScript.h"

namespace engine {

class GameObject;

// Runs a play script against the running engine, one line after another, and stops at the first line
// that fails; the error reads "FILE:LINE: what failed". Commands live in a registry so layers above the
// engine (the game's own expectations, a window backend's screenshot) add theirs without touching this.
class PlayRunner {
  public:
    // Return false and say why in `error`; the runner adds the file and line.
    using Handler = std::function<bool(PlayRunner& runner, const PlayCommand& command, std::string& error)>;
    using Stepper = std::function<void()>;
    static constexpr int kAnyCount = -1;

    // Commands are wiring, like frame hooks: registered once per process and kept across Engine::Reset.
    // Registering a name again replaces the earlier handler. Argument counts are checked before the
    // script starts, so a typo on line 90 does not cost a long run.
    static void RegisterCommand(std::string name, Handler handler);
    static void RegisterCommand(std::string name, int minArgs, int maxArgs, std::string usage,
                                Handler handler);
    static void UnregisterCommand(const std::string& name);
    static bool HasCommand(const std::string& name);

    // `step` advances the engine one frame (the backend's step); the default is a fixed headless step.
    // Dumps go to `out` (stdout by default).
    explicit PlayRunner(PlayScript script, Stepper step = {}, std::ostream* out = nullptr);

    bool Run();
    const std::string& error() const { return error_; }
    int framesStepped() const { return frames_; }

    // For command handlers.
    void Step(int frames = 1);  // stops early once the game is quitting
    std::ostream& out() { return *out_; }
    uint64_t logMark() const { return logMark_; }
    const PlayScript& script() const { return script_; }

    // The one object at `path` (names from a scene root joined by '/') in any loaded scene, inactive ones
    // included; null with the reason when there is none or more than one.
    static GameObject* FindObject(std::string_view path, std::string& error);
    static bool ParseInt(std::string_view text, int& value);
    static bool ParseNumber(std::string_view text, double& value);  // finite decimal
    static bool ParseBool(std::string_view text, bool& value);      // true | false

    // The scripted finger, kept between lines (press, drag, release).
    bool fingerDown = false;
    Vector2 fingerAt;

  private:
    bool Check();

    PlayScript script_;
    Stepper step_;
    std::ostream* out_;
    uint64_t logMark_ = 0;
    int frames_ = 0;
    std::string error_;
};

}  // namespace engine
