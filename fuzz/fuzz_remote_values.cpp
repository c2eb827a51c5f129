// The remote-values document, as the remote-configuration stand-in reads it from a URL or a file.
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/services/RemoteConfigStandIn.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzRun run;
    std::map<std::string, engine::RemoteConfigValue> values;
    std::string error;
    if (engine::RemoteConfigStandIn::ParseDocument(std::string(fuzz::FuzzFolder::Text(data, size)), values,
                                                   error))
        for (auto& [key, value] : values)
            if (!std::isfinite(value.DoubleValue())) std::abort();  // the game must never see one
    return 0;
}
