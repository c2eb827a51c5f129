/*
 * Answers how long a clip lasts and hands out its samples, computing both lazily and caching them
 * in mutable fields behind measured_ and rendered_. Loading goes through VisitFields and then
 * OnLoaded, which measures at once so that a bad file is logged at load time. Code-made clips use
 * the setters instead and are measured when length() is first asked for. Whatever changes the
 * source data must clear both flags, or callers keep getting the old length and samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/audio/ToneSynth.h"
#include "engine/audio/WavInfo.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_ASSET(AudioClip);

namespace {
std::string Extension(const std::string& file) {
    auto dot = file.find_last_of('.');
    if (dot == std::string::npos) return "";
    std::string ext = file.substr(dot + 1);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold. "sfx/hit.WAV" yields "wav".
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}
// Clip files live under content/audio; a name may not climb out of it.
bool SafeName(const std::string& file) {
    if (file.empty() || file.front() == '/' || file.front() == '\\') return false;
    size_t start = 0;
    // Compares one path component per pass, with either slash as separator, so "a/../b" is refused
    // on its second component while "a..b" passes. The <= lets a trailing slash give a last empty
    // component, which is harmless because compare accepts a start equal to the size.
    while (start <= file.size()) {
        size_t end = file.find_first_of("/\\", start);
        if (end == std::string::npos) end = file.size();
        if (file.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

void AudioClip::VisitFields(FieldVisitor& v) {
    v("file", file_);
    v("length", declaredLength_);
    v("tones", tones_);
    if (v.isReading()) {
        measured_ = false;
        rendered_ = false;
    }
}

void AudioClip::OnLoaded() {
    if (!file_.empty() && !tones_.empty())
        Log::Warning("AudioClip " + Label() + ": has both a file and tones; the file is used");
    Measure();
}

void AudioClip::SetFile(std::string file, float declaredLength) {
    file_ = std::move(file);
    declaredLength_ = declaredLength;
    measured_ = rendered_ = false;
}

void AudioClip::SetTones(std::vector<Tone> tones) {
    // A non-empty file name wins over tones, so it has to go for the new notes to count.
    file_.clear();
    tones_ = std::move(tones);
    measured_ = rendered_ = false;
}

float AudioClip::length() const {
    Measure();
    return length_;
}

std::string AudioClip::filePath() const {
    if (!SafeName(file_)) return "";
    return Application::contentPath() + "/audio/" + file_;
}

const std::vector<int16_t>& AudioClip::pcm() const {
    // A file clip also sets the flag and gets an empty buffer. The returned reference is to the
    // member, so its contents change when pcm() next renders after a setter.
    if (!rendered_) {
        rendered_ = true;
        pcm_.clear();
        if (isSynthesised()) {
            pcm_ = ToneSynth::Render(tones_, static_cast<size_t>(ToneSynth::kMaxSeconds * kSampleRate));
        }
    }
    return pcm_;
}

void AudioClip::Measure() const {
    if (measured_) return;
    // Set before the work, so a failing clip logs its error once rather than on every length()
    // call.
    measured_ = true;
    length_ = 0;
    if (file_.empty()) {
        size_t samples = 0;
        // Uses the same per-note count and the same cap as pcm(), which keeps the length equal to
        // the rendered samples: one 0.1 s note is 4410 samples.
        for (auto& t : tones_) samples += ToneSynth::SampleCount(t);
        const size_t cap = static_cast<size_t>(ToneSynth::kMaxSeconds * kSampleRate);
        if (samples > cap) {
            Log::Warning("AudioClip " + Label() + ": longer than 60 s; cut to 60 s");
            samples = cap;
        }
        length_ = static_cast<float>(static_cast<double>(samples) / kSampleRate);
        return;
    }
    if (!SafeName(file_)) {
        Log::Error("AudioClip " + Label() + ": refused file name '" + file_ +
                   "' (must stay inside content/audio)");
        return;
    }
    const std::string ext = Extension(file_);
    if (ext == "ogg") {
        if (declaredLength_ > 0)
            length_ = declaredLength_;
        else
            Log::Error("AudioClip " + Label() + ": OGG file '" + file_ + "' needs a \"length\" field");
        return;
    }
    if (ext != "wav") {
        Log::Error("AudioClip " + Label() + ": unsupported sound file '" + file_ + "' (WAV or OGG)");
        return;
    }
    std::ifstream in(filePath(), std::ios::binary);
    if (!in) {
        Log::Error("AudioClip " + Label() + ": cannot open '" + file_ + "'");
        // A declared length still lets a source time the clip when the file can't be opened.
        length_ = declaredLength_ > 0 ? declaredLength_ : 0;
        return;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (auto info = WavInfo::Parse(bytes, error)) {
        length_ = static_cast<float>(info->seconds);
    } else {
        Log::Error("AudioClip " + Label() + ": cannot read WAV header of '" + file_ + "': " + error);
        length_ = declaredLength_ > 0 ? declaredLength_ : 0;
    }
}

std::string AudioClip::Label() const {
    return "'" + (id().empty() ? name() : id()) + "'";
}

}  // namespace engine
