/*
 * Plays a remote-configuration service from memory, moving values from the served map to the
 * fetched one and then to the active one. Both fetch and activation wrap their work in a closure,
 * so the maps change when the answer runs and not when the call is made.
 */
#include "engine/services/RemoteConfigClientFake.h"

#include "engine/core/MainThread.h"

namespace engine {

void RemoteConfigClientFake::Serve(const std::string& key, double value) {
    RemoteConfigValue v;
    v.present = true;
    v.doubleValue = value;
    v.boolValue = value != 0;
    // std::to_string writes six decimals, so 0.5 is served with the text "0.500000".
    v.stringValue = std::to_string(value);
    served[key] = v;
}

void RemoteConfigClientFake::Serve(const std::string& key, bool value) {
    RemoteConfigValue v;
    v.present = true;
    v.boolValue = value;
    v.doubleValue = value ? 1 : 0;
    v.stringValue = value ? "true" : "false";
    served[key] = v;
}

void RemoteConfigClientFake::FetchAsync(std::function<void(RemoteFetchStatus)> done) {
    fetches.push_back({true, -1});
    RemoteFetchStatus status = RemoteFetchStatus::Success;
    if (!fetchStatuses.empty()) {
        status = fetchStatuses.front();
        fetchStatuses.pop_front();
    }
    Answer([this, status, done = std::move(done)] {
        // Copied when the answer runs, so values served while a fetch is held are part of it.
        if (status == RemoteFetchStatus::Success) _fetched = served;
        info.lastFetchStatus = status;
        done(status);
    });
}

void RemoteConfigClientFake::FetchAsync(double cacheAgeSeconds, std::function<void(RemoteFetchStatus)> done) {
    FetchAsync(std::move(done));
    // Replaces the entry that the call above has just recorded as a default-age fetch; the
    // scripted status is still taken only once.
    fetches.back() = {false, cacheAgeSeconds};
}

void RemoteConfigClientFake::ActivateAsync(std::function<void(bool)> done) {
    ++activations;
    Answer([this, done = std::move(done)] {
        const bool changed = active != _fetched;
        active = _fetched;
        done(changed);
    });
}

RemoteConfigValue RemoteConfigClientFake::GetValue(std::string_view key) const {
    auto it = active.find(std::string(key));
    return it == active.end() ? RemoteConfigValue{} : it->second;
}

void RemoteConfigClientFake::Answer(std::function<void()> fn) {
    if (hold)
        _held.push_back(std::move(fn));
    else
        MainThread::Post(std::move(fn));
}

void RemoteConfigClientFake::ReleaseAll() {
    // Taking the list leaves hold unchanged, so later calls are still held if it is set.
    auto held = std::move(_held);
    _held.clear();
    for (auto& fn : held) MainThread::Post(std::move(fn));
}

}  // namespace engine
