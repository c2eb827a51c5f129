#pragma once

namespace game {

// The play-script expectations on what the audio manager plays:
//   expect-music CLIP|none            the music source plays that clip, or nothing
//   expect-sound CLIP                 the effects source played that clip since the last expect-sound
//   expect-muted sound|music true|false
//   expect-volume sound|music VOLUME  the source's volume (an open ad silences by volume, not by mute)
// Registered once when the game library is loaded.
class AudioPlayCommands {
  public:
    static void Register();
};

}  // namespace game
