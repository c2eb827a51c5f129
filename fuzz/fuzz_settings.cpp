// The settings file of the data folder (over the content's defaults), and every reading of it the game
// makes: single values by key, the ad stand-ins' options and the sorting layers.
#include "engine/core/Settings.h"
#include "engine/render/SortingLayer.h"
#include "engine/services/AdStandInOptions.h"
#include "fuzz/FuzzFolder.h"

namespace {
// Each key is read through all four getters, whatever kind of value it normally holds, so text
// read as a number or a number read as a flag is covered too.
const char* const kKeys[] = {"analytics.enabled",
                             "analytics.endpoint",
                             "analytics.file",
                             "analytics.maxFileBytes",
                             "consent.deviceId",
                             "consent.file",
                             "consent.formAvailable",
                             "consent.formError",
                             "consent.latency",
                             "consent.region",
                             "consent.updateError",
                             "contentDir",
                             "debugLog",
                             "http.connectTimeoutSeconds",
                             "http.maxBytes",
                             "http.timeoutSeconds",
                             "launchScene",
                             "promotion.feedFile",
                             "promotion.feedUrl",
                             "reachability",
                             "remoteConfig.cacheSeconds",
                             "remoteConfig.source",
                             "store",
                             "window.font",
                             "window.height",
                             "window.width",
                             "storage.cipherKey",
                             "ads.ids.banner",
                             "ads.ids.testDevices"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Declared first so that it is destroyed last, after the readings below have logged what they
    // refuse.
    const fuzz::FuzzRun run;
    // The settings are loaded from a folder, so the input has to be on disk before Load is called.
    fuzz::FuzzFolder::Write("data/settings.json", fuzz::FuzzFolder::Text(data, size));
    // Settings outlive a run; clearing them makes the outcome depend on this input and not on the
    // one before.
    engine::Settings::Reset();
    engine::Settings::Load("", fuzz::FuzzFolder::Path() + "/data");
    for (const char* key : kKeys) {
        // The results are dropped: a run fails by crashing or by an escaping exception, not by
        // returning an unexpected value.
        engine::Settings::GetString(key);
        engine::Settings::GetInt(key);
        engine::Settings::GetDouble(key);
        engine::Settings::GetBool(key);
    }
    for (const char* key : {"ads.primary", "ads.secondary"}) engine::AdStandInOptions::FromSettings(key);
    // Without the reset, names() could answer from a list made for an earlier input.
    engine::SortingLayer::Reset();
    engine::SortingLayer::names();
    // Zero lets the fuzzer keep the input in its corpus if it reached new code.
    return 0;
}
