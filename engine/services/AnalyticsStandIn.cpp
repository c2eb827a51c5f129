/*
 * Turns each analytics event into one line of JSON, appends it to a local file and, if an endpoint
 * is set, posts the same text there. The two outputs are independent: a file that can't be written
 * doesn't stop the post. Settings are read anew for each event, so a changed file name, size limit
 * or endpoint applies from the next one.
 */
#include "engine/services/AnalyticsStandIn.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/SecureFileStore.h"

namespace engine {

void AnalyticsStandIn::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The setting is read now and only the answer is posted, so a change before the callback runs
    // has no effect on it.
    const DependencyStatus status = Settings::GetBool("analytics.enabled", true)
                                        ? DependencyStatus::Available
                                        : DependencyStatus::UnavailableDisabled;
    MainThread::Post([status, done = std::move(done)] { done(status); });
}

nlohmann::json AnalyticsStandIn::EventJson(const std::string& name,
                                           const std::vector<AnalyticsParameter>& parameters,
                                           long long timeMs) {
    nlohmann::json params = nlohmann::json::object();
    // Parameters become keys of one object, so of two with the same name the later value wins.
    // Values stay strings: a score of 10 is written as "10".
    for (const AnalyticsParameter& p : parameters) params[p.name] = p.value;
    return {{"time", timeMs}, {"event", name}, {"parameters", params}};
}

std::string AnalyticsStandIn::FilePath() {
    const std::string name = Settings::GetString("analytics.file", kDefaultFile);
    // An empty path tells LogEvent to skip the file.
    if (!SecureFileStore::IsValidName(name)) return {};
    return Application::persistentDataPath() + "/" + name;
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    using namespace std::chrono;
    const long long now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Invalid UTF-8 in a parameter is replaced, never thrown.
    const std::string line =
        EventJson(name, parameters, now).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    const std::string path = FilePath();
    if (path.empty()) {
        Log::Warning("analytics: \"analytics.file\" must be a bare file name; the event is not written");
    } else {
        // The file is kept to a size: past the limit it becomes "<file>.1" (replacing the older one).
        std::error_code ec;
        // A limit of zero or less turns the renaming off, and the file grows without bound.
        const double cap = Settings::GetDouble("analytics.maxFileBytes", kDefaultMaxFileBytes);
        // A missing file sets the error code instead of throwing, which skips the rename on the
        // first event.
        const auto size = std::filesystem::file_size(path, ec);
        // The size is tested before the new line is added, so the file can pass the limit by part
        // of one event: at 10 bytes under it, a 200-byte line is still appended, and the next
        // event moves the file away.
        if (!ec && cap > 0 && static_cast<double>(size) >= cap)
            std::filesystem::rename(path, path + ".1", ec);
        std::ofstream out(path, std::ios::app | std::ios::binary);
        if (out) out << line << '\n';
        if (!out) Log::Warning("analytics: cannot append to " + path);
    }

    const std::string endpoint = Settings::GetString("analytics.endpoint");
    if (endpoint.empty()) return;
    if (!HttpClient::IsAllowedUrl(endpoint)) {
        Log::Warning("analytics: the endpoint is not an http(s) URL; the event is not sent");
        return;
    }
    auto request = HttpClient::Post(endpoint, line, "application/json");
    request->OnDone([](const HttpRequest& r) {
        if (r.result() != HttpResult::Success) Log::Warning("analytics: post failed: " + r.error());
    });
}

}  // namespace engine
