// An asset file of the content folder, alone in its folder: indexed, and every asset in it built (their
// references to each other included), as a scene's first use of each would.
#include "engine/content/Assets.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzRun run;
    fuzz::FuzzFolder::Write("assets/fuzz.json", fuzz::FuzzFolder::Text(data, size));
    engine::Assets::Reset();
    engine::Assets::SetRoot(fuzz::FuzzFolder::Path() + "/assets");
    std::string error;
    for (const std::string& id : engine::Assets::Ids()) engine::Assets::Find(id, error);
    return 0;
}
