// Audio clips: length from WAV headers and declared OGG lengths, refused names, synthesised PCM.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using engine::AudioClip;
using engine::Tone;
using engine::WavInfo;

namespace {

// WAV numbers are little-endian, so bytes are shifted out lowest first whatever the host's own
// order: 44100 becomes 44 AC 00 00 in hex.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Writes exactly four characters and no terminator, so a shorter tag has to be padded by the
// caller, as "fmt " is.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// The tests fill this by position, so the order of the fields is part of its use.
struct WavShape {
    int channels = 1;
    int rate = 44100;
    int bits = 16;
    uint32_t dataBytes = 0;
    uint32_t extraChunkBytes = 0;   // a "LIST" chunk before the data, 0 for none
    uint32_t claimedDataBytes = 0;  // the header's data size when it lies, 0 to tell the truth
};

// Lays out a 12-byte RIFF header, a 24-byte format chunk, the optional extra chunk and then the
// data chunk. Without the extra chunk the data tag starts at byte 36, an offset the refusal test
// relies on when it cuts files short.
std::vector<uint8_t> MakeWav(const WavShape& s) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // readers must not trust the RIFF size
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(s.channels));
    Put32(b, static_cast<uint32_t>(s.rate));
    // Bytes for one sample across the channels: stereo 16-bit gives 4, and at 22050 Hz a byte rate
    // of 88200.
    const uint32_t block = static_cast<uint32_t>(s.channels * s.bits / 8);
    Put32(b, static_cast<uint32_t>(s.rate) * block);
    Put16(b, static_cast<uint16_t>(block));
    Put16(b, static_cast<uint16_t>(s.bits));
    if (s.extraChunkBytes) {
        PutTag(b, "LIST");
        Put32(b, s.extraChunkBytes);
        // RIFF chunks are padded to an even length but their size field does not count the pad, so
        // a 7-byte chunk is followed by 8 bytes here. A reader that skips just 7 would miss the
        // data tag.
        b.insert(b.end(), s.extraChunkBytes + (s.extraChunkBytes & 1u), 0x55);
    }
    PutTag(b, "data");
    Put32(b, s.claimedDataBytes ? s.claimedDataBytes : s.dataBytes);
    b.insert(b.end(), s.dataBytes, 0);
    return b;
}

}  // namespace

TEST(WavHeader, LengthComesFromTheDataChunkAndTheByteRate) {
    struct Case {
        const char* what;
        WavShape shape;
        double seconds;
    };
    // Seconds are data bytes over byte rate: 44100 / (22050 * 4) is 0.5. In the last row the
    // claimed size is far beyond the file, so the 22050 bytes really present decide: 22050 / 88200
    // is 0.25.
    const Case cases[] = {
        {"mono 16-bit, one second", {1, 44100, 16, 88200, 0, 0}, 1.0},
        {"stereo 16-bit at 22050, half a second", {2, 22050, 16, 44100, 0, 0}, 0.5},
        {"mono 8-bit at 8000, a quarter second", {1, 8000, 8, 2000, 0, 0}, 0.25},
        {"odd-sized chunk before the data is skipped with its pad byte", {1, 44100, 16, 44100, 7, 0}, 0.5},
        {"data chunk claiming more than the file holds", {1, 44100, 16, 22050, 0, 0xFFFFFFFFu}, 0.25},
    };
    for (const auto& c : cases) {
        std::string error;
        auto info = WavInfo::Parse(MakeWav(c.shape), error);
        ASSERT_TRUE(info) << c.what << ": " << error;
        EXPECT_NEAR(info->seconds, c.seconds, 1e-9) << c.what;
        EXPECT_EQ(info->channels, c.shape.channels) << c.what;
    }
}

// Each input fails at a different point: the leading tag, a missing data chunk, a format chunk cut
// after 4 of its 16 bytes, a rate of 0 that leaves no byte rate to divide by, and no bytes at all.
// A refusal must also explain itself through the error text.
TEST(WavHeader, RefusesFilesThatAreNotReadableWav) {
    auto good = MakeWav({1, 44100, 16, 100, 0, 0});
    std::vector<uint8_t> notRiff = good;
    notRiff[0] = 'X';
    std::vector<uint8_t> noData = good;
    noData.resize(36);  // ends after the format chunk
    std::vector<uint8_t> shortFormat = good;
    shortFormat.resize(24);
    auto zeroRate = MakeWav({1, 0, 16, 100, 0, 0});
    std::vector<uint8_t> empty;
    for (const std::vector<uint8_t>* bytes : {&notRiff, &noData, &shortFormat, &zeroRate, &empty}) {
        std::string error;
        EXPECT_FALSE(WavInfo::Parse(*bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

class AudioClipFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::Clear();
        // The content path is shared by the whole process, so it is saved here and put back in
        // TearDown for the tests that follow.
        savedContent_ = engine::Application::contentPath();
        // The process id and test name keep test processes running side by side out of each
        // other's folders, which TearDown deletes whole.
        root_ = std::filesystem::temp_directory_path() /
                ("media_clip_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "audio");
        engine::Application::contentPath(root_.string());
    }
    void TearDown() override {
        engine::Application::contentPath(savedContent_);
        std::filesystem::remove_all(root_);
        engine::Engine::Reset();
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(root_ / "audio" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path root_;
    std::string savedContent_;
};

TEST_F(AudioClipFiles, WavLengthIsReadFromTheFileHeader) {
    // 132300 data bytes at 88200 bytes a second make 1.5 s.
    Write("door.wav", MakeWav({2, 22050, 16, 22050 * 4 * 3 / 2, 0, 0}));
    AudioClip clip;
    clip.SetFile("door.wav");
    clip.OnLoaded();
    EXPECT_FLOAT_EQ(clip.length(), 1.5f);
    EXPECT_FALSE(clip.isSynthesised());
    EXPECT_TRUE(clip.pcm().empty());
    EXPECT_EQ(clip.filePath(), (root_ / "audio" / "door.wav").string());
}

TEST_F(AudioClipFiles, OggTakesTheDeclaredLengthAndComplainsWithoutOne) {
    AudioClip withLength;
    // No such file is written for this test: an OGG length comes from the declaration alone. The
    // capital extension also shows that case does not matter.
    withLength.SetFile("music/theme.OGG", 92.5f);
    EXPECT_FLOAT_EQ(withLength.length(), 92.5f);

    AudioClip without;
    without.id("theme");
    without.SetFile("theme.ogg");
    EXPECT_EQ(without.length(), 0.f);
    EXPECT_TRUE(engine::Log::Contains("AudioClip 'theme': OGG file 'theme.ogg' needs a \"length\" field"));
}

TEST_F(AudioClipFiles, BadFilesLogOneLineAndFallBackToTheDeclaredLength) {
    Write("broken.wav", {'n', 'o', 'p', 'e'});
    struct Case {
        const char* file;
        float declared;
        float expected;
        const char* log;
    };
    // The declared length rescues a WAV whose header cannot be read, but not a refused name or an
    // unsupported type, which give 0 whatever was declared. The third path enters a folder first
    // and still climbs out of the audio folder, so checking just the start of a name would not do.
    const Case cases[] = {
        {"broken.wav", 2.f, 2.f, "cannot read WAV header of 'broken.wav'"},
        {"missing.wav", 0.f, 0.f, "cannot open 'missing.wav'"},
        {"../secret.wav", 3.f, 0.f, "refused file name '../secret.wav'"},
        {"/etc/passwd.wav", 3.f, 0.f, "refused file name '/etc/passwd.wav'"},
        {"fx/../../x.wav", 3.f, 0.f, "refused file name 'fx/../../x.wav'"},
        {"beep.mp3", 1.f, 0.f, "unsupported sound file 'beep.mp3'"},
    };
    for (const auto& c : cases) {
        engine::Log::Clear();
        AudioClip clip;
        clip.id("c");
        clip.SetFile(c.file, c.declared);
        EXPECT_FLOAT_EQ(clip.length(), c.expected) << c.file;
        EXPECT_TRUE(engine::Log::Contains(c.log)) << c.file;
        // Counted after length() was asked for, so neither loading nor the query may add a second
        // line.
        EXPECT_EQ(engine::Log::Lines().size(), 1u) << c.file;
    }
    AudioClip refused;
    refused.SetFile("../secret.wav");
    EXPECT_EQ(refused.filePath(), "");
}

namespace {
// Three notes of 0.1, 0.15 and 0.05 s, 0.3 s together. The later two start as copies of the first
// and so share its 0.8 volume, which the peak limit in the tests depends on.
std::vector<Tone> Chime() {
    Tone a;
    a.wave = Tone::Wave::Sine;
    a.frequency = 880;
    a.duration = 0.1f;
    a.volume = 0.8f;
    Tone b = a;
    b.wave = Tone::Wave::Square;
    b.frequency = 440;
    b.frequencyEnd = 220;
    b.duration = 0.15f;
    Tone c = a;
    c.wave = Tone::Wave::Noise;
    c.duration = 0.05f;
    return {a, b, c};
}
// Looks at samples from from up to but not including to, and stops at the end of the clip. The
// samples are widened to int first because the magnitude of -32768 does not fit in 16 bits. An
// empty range gives 0.
int Peak(const std::vector<int16_t>& pcm, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < pcm.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
    return peak;
}
}  // namespace

TEST(SynthesisedClip, LengthIsTheSumOfTheNotesAndMatchesThePcm) {
    AudioClip clip;
    clip.SetTones(Chime());
    EXPECT_TRUE(clip.isSynthesised());
    EXPECT_NEAR(clip.length(), 0.3f, 1e-6);
    // Adding 0.5 rounds to the nearest sample; a plain cast could lose one if 0.3 times the rate
    // came out a hair under the whole number.
    EXPECT_EQ(clip.pcm().size(), static_cast<size_t>(0.3 * AudioClip::kSampleRate + 0.5));
}

TEST(SynthesisedClip, PcmIsDeterministicAndEveryNoteSounds) {
    AudioClip a, b;
    a.SetTones(Chime());
    b.SetTones(Chime());
    ASSERT_EQ(a.pcm(), b.pcm());
    const auto& pcm = a.pcm();
    // Note boundaries in samples at 44100 Hz: 0.1 s is 4410 and 0.15 s is 6615.
    const size_t n1 = 4410, n2 = n1 + 6615;
    // Each note is well above silence, and none clips past its volume.
    EXPECT_GT(Peak(pcm, 0, n1), 20000);
    EXPECT_GT(Peak(pcm, n1, n2), 20000);
    EXPECT_GT(Peak(pcm, n2, pcm.size()), 10000);
    // 0.8 of full scale is 26213.6, so 26214 is the highest level that rounding can reach.
    EXPECT_LE(Peak(pcm, 0, pcm.size()), static_cast<int>(0.8f * 32767) + 1);
    // The envelope starts and ends each note at silence, so notes join without clicks.
    EXPECT_EQ(pcm.front(), 0);
    EXPECT_LT(std::abs(static_cast<int>(pcm[n1 - 1])), 200);
}

// Covers both ways to be quiet, volume 0 and a Silence wave that ignores its volume of 1. Two 50 s
// notes are cut from 100 s to the 60 s limit with a log line, and a negative duration gives an
// empty clip rather than a negative length.
TEST(SynthesisedClip, ZeroVolumeSilenceAndOverlongNotesAreHandled) {
    Tone quiet;
    quiet.volume = 0;
    Tone rest;
    rest.wave = Tone::Wave::Silence;
    rest.volume = 1;
    AudioClip silent;
    silent.SetTones({quiet, rest});
    EXPECT_EQ(Peak(silent.pcm(), 0, silent.pcm().size()), 0);

    engine::Log::Clear();
    Tone drone;
    drone.duration = 50;
    AudioClip tooLong;
    tooLong.id("drone");
    tooLong.SetTones({drone, drone});
    EXPECT_FLOAT_EQ(tooLong.length(), 60.f);
    EXPECT_EQ(tooLong.pcm().size(), static_cast<size_t>(60 * AudioClip::kSampleRate));
    EXPECT_TRUE(engine::Log::Contains("AudioClip 'drone': longer than 60 s"));

    Tone broken;
    broken.duration = -1;
    broken.frequency = 1e9f;
    AudioClip nothing;
    nothing.SetTones({broken});
    EXPECT_EQ(nothing.length(), 0.f);
    EXPECT_TRUE(nothing.pcm().empty());
}
