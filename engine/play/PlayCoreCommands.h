#pragma once

namespace engine {

// The runner's own commands: time, expectations on scenes, objects, texts and the log, dumps.
class PlayCoreCommands {
  public:
    static void Register();
};

}  // namespace engine
