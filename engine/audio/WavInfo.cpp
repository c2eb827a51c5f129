/*
 * Walks the chunks of a WAV file until it reaches the sample data, then derives the length from
 * that chunk's size and the byte rate. The format chunk has to come first, because the length
 * can't be computed without it. Every read is preceded by a check that the bytes are there.
 */
#include "engine/audio/WavInfo.h"

#include <cstring>

namespace engine {

namespace {
uint32_t U32(const uint8_t* p) {
    // Assembles little-endian bytes one by one, so neither host byte order nor alignment matters:
    // 44 AC 00 00 in hex is 44100.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
bool Tag(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}
}  // namespace

std::optional<WavInfo> WavInfo::Parse(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = U32(chunk + 4);
        const size_t body = pos + 8;
        const size_t present = bytes.size() - body;
        if (Tag(chunk, "fmt ")) {
            // Both the claimed size and the bytes really present must cover the 16 bytes read
            // below.
            if (size < 16 || present < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            const uint8_t* f = bytes.data() + body;
            info.channels = U16(f + 2);
            info.sampleRate = static_cast<int>(U32(f + 4));
            info.byteRate = U32(f + 8);
            info.bitsPerSample = U16(f + 14);
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            // A sample rate too large for int turns negative and is refused here too; the byte
            // rate check guards the division below.
            if (info.channels <= 0 || info.sampleRate <= 0 || info.byteRate == 0) {
                error = "format chunk has no channels, rate or byte rate";
                return std::nullopt;
            }
            info.dataBytes = static_cast<uint32_t>(size < present ? size : present);
            // For example, 44100 bytes at 88200 bytes per second last 0.5 s.
            info.seconds = static_cast<double>(info.dataBytes) / info.byteRate;
            return info;
        }
        // Chunks are padded to an even size.
        pos = body + static_cast<size_t>(size) + (size & 1u);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace engine
