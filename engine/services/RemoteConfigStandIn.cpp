/*
 * Fetches a JSON document over HTTP or from a local file, turns it into typed values and keeps
 * them apart from the active ones until activation. A fetch ends in Finish when a document was
 * obtained, or in Fail or Answer when not, and Finish itself turns to Fail if the text is refused.
 * Reads see only the active map, so a fetch alone changes nothing for the game. Work queued with a
 * weak reference to _alive is dropped once this object is gone.
 */
#include "engine/services/RemoteConfigStandIn.h"

#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NestingLimit.h"
#include "engine/core/Settings.h"
#include "engine/services/SettingFile.h"

namespace engine {

namespace {
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool RemoteConfigStandIn::ParseDocument(const std::string& text,
                                        std::map<std::string, RemoteConfigValue>& out, std::string& error) {
    // Checked on the raw text, before the parser builds anything from it.
    if (!NestingLimit::JsonWithin(text)) {
        error = "the document is " + NestingLimit::Refusal();
        return false;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the document is not a JSON object";
        return false;
    }
    // Cleared only once the document is accepted; a refused one leaves the caller's map as it was.
    out.clear();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& j = it.value();
        RemoteConfigValue v;
        v.present = true;
        if (j.is_boolean()) {
            v.boolValue = j.get<bool>();
            v.doubleValue = v.boolValue ? 1 : 0;
            v.stringValue = v.boolValue ? "true" : "false";
        } else if (j.is_number()) {
            v.doubleValue = j.get<double>();
            v.boolValue = v.doubleValue != 0;
            // Keeps the number as JSON writes it, so 5 reads as the text "5".
            v.stringValue = j.dump();
        } else if (j.is_string()) {
            v.stringValue = j.get<std::string>();
            // The boolean and the number are worked out separately: "true" gives true and 0, "1"
            // gives true and 1, "2" gives false and 2.
            v.boolValue = v.stringValue == "true" || v.stringValue == "1";
            try {
                size_t used = 0;
                // stod stops at the first character it cannot use: "12abc" yields 12 with 2 of 5
                // characters used, so the number becomes 0. Text with no number, or one out of
                // range, throws and also ends as 0.
                v.doubleValue = std::stod(v.stringValue, &used);
                // "nan" and "inf" parse too; a remote text must not hand the game a non-finite number.
                if (used != v.stringValue.size() || !std::isfinite(v.doubleValue)) v.doubleValue = 0;
            } catch (const std::exception&) {
                v.doubleValue = 0;
            }
        } else {
            Log::Warning("remote config: value of \"" + it.key() +
                         "\" is not a boolean, number or text; skipped");
            continue;
        }
        out[it.key()] = std::move(v);
    }
    return true;
}

void RemoteConfigStandIn::FetchAsync(std::function<void(RemoteFetchStatus)> done) {
    FetchAsync(Settings::GetDouble("remoteConfig.cacheSeconds", 12 * 3600.0), std::move(done));
}

void RemoteConfigStandIn::FetchAsync(double cacheAgeSeconds, std::function<void(RemoteFetchStatus)> done) {
    // The age is in seconds and the clock in milliseconds: with an age of 60, a fetch 59,000 ms
    // old is reused and one 60,000 ms old is not. An age of zero or less skips the cache.
    if (_hasFetched && cacheAgeSeconds > 0 &&
        static_cast<double>(NowMs() - _info.fetchTimeMs) < cacheAgeSeconds * 1000.0) {
        MainThread::Post([done = std::move(done)] { done(RemoteFetchStatus::Success); });
        return;
    }
    const std::string source = Settings::GetString("remoteConfig.source");
    if (source.empty()) {
        // A build without a remote source: its configuration, said once, not a failed fetch to warn about.
        if (!_toldNoSource)
            Log::Info(
                "remote config: this build sets no source (\"remoteConfig.source\"); the game keeps its own "
                "values");
        _toldNoSource = true;
        Answer(RemoteFetchStatus::Failure, std::move(done));
        return;
    }
    if (source.find("://") != std::string::npos) {
        HttpOptions options;
        options.maxBytes = kMaxDocumentBytes;
        options.lane = HttpLane::Documents;  // never behind icon downloads
        _request = HttpClient::Get(source, options);
        // The callback holds no owning reference to this object, so it must test this before
        // touching any member.
        std::weak_ptr<bool> alive = _alive;
        _request->OnDone([this, alive, done = std::move(done)](const HttpRequest& r) {
            if (alive.expired()) return;
            _request.reset();  // the queue still holds the request while this runs
            if (r.result() == HttpResult::Success)
                Finish(r.text(), r.url(), done);
            else
                Fail(r.error(), done);
        });
        return;
    }
    std::string text, error;
    if (!SettingFile::Read(SettingFile::Path(source), kMaxDocumentBytes, text, error)) {
        Fail(error, std::move(done));
        return;
    }
    // Answered later like a network fetch, never inside the call.
    std::weak_ptr<bool> alive = _alive;
    // The file has been read by now, but parsing and the change of state wait for the queue.
    MainThread::Post([this, alive, text = std::move(text), source, done = std::move(done)] {
        if (!alive.expired()) Finish(text, source, done);
    });
}

void RemoteConfigStandIn::Finish(const std::string& text, const std::string& source,
                                 std::function<void(RemoteFetchStatus)> done) {
    std::map<std::string, RemoteConfigValue> values;
    std::string error;
    if (!ParseDocument(text, values, error)) {
        Fail(source + ": " + error, std::move(done));
        return;
    }
    // Reached only with a parsed document, so a failed fetch leaves the last good values in place.
    _fetched = std::move(values);
    _hasFetched = true;
    _fetchedIsNew = true;
    // Failures do not move this time, so the cache age counts from the last success.
    _info.fetchTimeMs = NowMs();
    _info.lastFetchStatus = RemoteFetchStatus::Success;
    done(RemoteFetchStatus::Success);
}

void RemoteConfigStandIn::Fail(const std::string& why, std::function<void(RemoteFetchStatus)> done) {
    Log::Warning("remote config: fetch failed: " + why);
    Answer(RemoteFetchStatus::Failure, std::move(done));
}

void RemoteConfigStandIn::Answer(RemoteFetchStatus status, std::function<void(RemoteFetchStatus)> done) {
    // Info() shows the new status at once, while the listener hears of it later.
    _info.lastFetchStatus = status;
    std::weak_ptr<bool> alive = _alive;
    MainThread::Post([alive, status, done = std::move(done)] {
        if (!alive.expired()) done(status);
    });
}

void RemoteConfigStandIn::ActivateAsync(std::function<void(bool)> done) {
    // Maps of different size must differ, so the loop is needed only for equal sizes. There a
    // swapped key shows up as one missing from _active: {a, b} against {a, c} differs at b.
    const bool changed = _fetchedIsNew && _fetched.size() != _active.size();
    bool differs = changed;
    if (_fetchedIsNew && !differs)
        for (const auto& [key, value] : _fetched) {
            auto it = _active.find(key);
            if (it == _active.end() || it->second.stringValue != value.stringValue) differs = true;
        }
    // The active values change before the call returns; only the answer is queued.
    if (_fetchedIsNew) _active = _fetched;
    // A second activation without a new fetch between them therefore reports no change.
    _fetchedIsNew = false;
    std::weak_ptr<bool> alive = _alive;
    MainThread::Post([alive, differs, done = std::move(done)] {
        if (!alive.expired()) done(differs);
    });
}

RemoteConfigValue RemoteConfigStandIn::GetValue(std::string_view key) const {
    auto it = _active.find(std::string(key));
    return it == _active.end() ? RemoteConfigValue{} : it->second;
}

}  // namespace engine
