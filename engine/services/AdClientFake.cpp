/*
 * Answers recorded load calls by hand, picking the latest one of a format.
 */
#include "engine/services/AdClientFake.h"

namespace engine {

// The pointers lead into `loads`, so the next Load() may invalidate them.
std::vector<AdClientFake::LoadCall*> AdClientFake::LoadsOf(AdFormat format) {
    std::vector<LoadCall*> out;
    for (LoadCall& l : loads)
        if (l.format == format) out.push_back(&l);
    return out;
}

std::shared_ptr<AdFullScreenAdFake> AdClientFake::Fill(AdFormat format) {
    auto of = LoadsOf(format);
    if (of.empty()) return nullptr;
    auto ad = std::make_shared<AdFullScreenAdFake>(format);
    // Copied first, because the callback may call Load() and move the record. The record stays, so
    // a second Fill() answers it again.
    LoadDone done = of.back()->done;
    if (done) done(ad, std::nullopt);
    return ad;
}

void AdClientFake::Fail(AdFormat format, const std::string& message) {
    auto of = LoadsOf(format);
    if (of.empty()) return;
    LoadDone done = of.back()->done;
    if (done) done(nullptr, AdError{3, message});
}

}  // namespace engine
