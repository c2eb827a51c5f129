#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The format and length of a RIFF/WAVE file, read from its header without decoding the samples.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t byteRate = 0;
    uint32_t dataBytes = 0;  // bytes of samples actually present
    double seconds = 0;

    // Null, with the reason in `error`, when the bytes are not a readable WAV file. A data chunk that claims
    // more bytes than the file holds is measured by what is there.
    static std::optional<WavInfo> Parse(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
