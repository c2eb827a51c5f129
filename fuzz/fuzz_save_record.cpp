// A save record after deciphering: the XML text of the global or the chapter record. What reads must
// write again and read back the same.
#include <cstdlib>

#include "engine/storage/XmlArchive.h"
#include "fuzz/FuzzFolder.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/GameData.h"

namespace {
template <class R>
void RoundTrip(std::string_view text) {
    R record;
    std::string error;
    if (!engine::XmlArchive::Read(text, R::kXmlRoot, record, error)) return;
    const std::string written = engine::XmlArchive::Write(R::kXmlRoot, record);
    R again;
    if (!engine::XmlArchive::Read(written, R::kXmlRoot, again, error)) std::abort();
    if (engine::XmlArchive::Write(R::kXmlRoot, again) != written) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzRun run;
    const std::string_view text = fuzz::FuzzFolder::Text(data, size);
    try {
        RoundTrip<game::GameData>(text);
        RoundTrip<game::ChapterData>(text);
    } catch (const std::exception&) {
        // The save manager catches what a record's own checks throw and keeps the file aside.
    }
    return 0;
}
