/*
 * Plays the menu, end and gameplay music through one audio source and moves the gameplay playlist
 * on by a countdown. PlayGameplayBG loads the countdown with the track's length; Update runs it
 * down while isInGameplay is set, then picks the next index and calls PlayGameplayBG again. The
 * mute setting is read from and written to the global game record.
 */
#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "game/foundation/GameData.h"
#include "game/foundation/TheDataManager.h"
#include "game/ui/audio/TheAudioManager.h"

namespace game {

namespace {
constexpr float kKeptVolumeAbove = 0.1f;

// May return null; Mute then reads as false, and setting it changes only the source.
std::shared_ptr<GameData> GlobalRecord() {
    TheDataManager* data = TheDataManager::GetInstance();
    return data ? data->GAME_DATA() : nullptr;
}

engine::AudioClip* TrackAt(const std::vector<engine::AudioClip*>& tracks, int index) {
    if (index < 0 || index >= static_cast<int>(tracks.size())) return nullptr;
    return tracks[static_cast<size_t>(index)];
}
}  // namespace

void TheAudioManager::MusicManager::PlayMainMenuBG() {
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    source->Stop();
    source->clip(auMainMenuBG);
    source->Play();
}

void TheAudioManager::MusicManager::PlayTheEndBG() {
    // Stops the countdown in Update, which would otherwise replace the end music with a gameplay
    // track. It is cleared before the source test so that it holds without a source too.
    isInGameplay = false;
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    source->Stop();
    source->clip(auTheEndBG);
    source->Play();
}

void TheAudioManager::MusicManager::PlayGameplayBG() {
    engine::AudioSource* source = _audioSource.get();
    engine::AudioClip* track = TrackAt(auGameplayBG, iIndexGameplayMusic);
    // Leaves the current music and the countdown untouched when there is nothing to play.
    if (!source || !track) return;
    source->Stop();
    source->clip(track);
    tCountTime = track->length();
    source->Play();
}

bool TheAudioManager::MusicManager::Mute() const {
    auto record = GlobalRecord();
    return record && record->bMusicMuted();
}

void TheAudioManager::MusicManager::Mute(bool value) {
    if (engine::AudioSource* source = _audioSource.get()) source->mute(value);
    if (auto record = GlobalRecord()) record->bMusicMuted(value);
}

void TheAudioManager::MusicManager::SetVolume(float _volume) {
    // std::clamp would let NaN through, so non-finite values become 0 first; 1.5 becomes 1.
    const float volume = std::isfinite(_volume) ? std::clamp(_volume, 0.f, 1.f) : 0.f;
    if (engine::AudioSource* source = _audioSource.get()) source->volume(volume);
    // A volume of 0.05 reaches the source but is not remembered, so silencing the music keeps the
    // earlier level in fCurrentVolume.
    if (volume > kKeptVolumeAbove) fCurrentVolume = volume;
}

void TheAudioManager::MusicManager::Stop() {
    if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

bool TheAudioManager::MusicManager::isPlaying() const {
    engine::AudioSource* source = _audioSource.get();
    return source && source->isPlaying();
}

void TheAudioManager::MusicManager::CURRENT_VOLUME(float value) {
    if (value > kKeptVolumeAbove) fCurrentVolume = value;
}

// A negative position would index before the playlist; it starts over like one past the end.
void TheAudioManager::MusicManager::iINDEX_BG(int value) {
    iIndexGameplayMusic = (value < 0 || value >= static_cast<int>(auGameplayBG.size())) ? 0 : value;
}

// The count goes on while it is at 0 too: a track whose length the frame time divides lands on exactly 0,
// and it must still give way to the next track (one frame later) instead of looping for ever.
void TheAudioManager::MusicManager::Update(float scaledDelta) {
    // A negative count stays idle until a track start or ResetCountTime loads it again. The
    // negated comparison also returns on NaN.
    if (!isInGameplay || !(tCountTime >= 0)) return;
    tCountTime -= scaledDelta;
    if (!(tCountTime < 0)) return;
    const int next = iIndexGameplayMusic + 1;
    // With three tracks the index runs 0, 1, 2 and back to 0.
    iIndexGameplayMusic = next >= static_cast<int>(auGameplayBG.size()) ? 0 : next;
    PlayGameplayBG();
}

void TheAudioManager::MusicManager::ApplySavedMute() {
    // Copies the saved setting to the source without writing the record, unlike the Mute setter.
    if (engine::AudioSource* source = _audioSource.get()) source->mute(Mute());
}

void TheAudioManager::MusicManager::ResetCountTime() {
    if (engine::AudioClip* first = TrackAt(auGameplayBG, 0)) tCountTime = first->length();
}

void TheAudioManager::MusicManager::VisitFields(engine::FieldVisitor& v) {
    v("_audioSource", _audioSource);
    v("auMainMenuBG", auMainMenuBG);
    v("auTheEndBG", auTheEndBG);
    v("auGameplayBG", auGameplayBG);
}

}  // namespace game
