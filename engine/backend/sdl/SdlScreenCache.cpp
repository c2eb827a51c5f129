/*
 * Keeps the bottom part of the draw list as one screen-sized picture, so a frame can copy it and
 * leave only the primitives above it to the caller. Draw compares the new list with the previous
 * one to see how far both agree from the bottom, checks the kept picture against its own copy of
 * the list, and calls Build when that picture is stale or could hold more.
 */
#include "engine/backend/sdl/SdlScreenCache.h"

#include <algorithm>

#include "engine/backend/sdl/SdlCameraCache.h"
#include "engine/render/DrawListMatch.h"

namespace engine {

void SdlScreenCache::Drop() {
    texture_.Drop();
    count_ = 0;
    candidate_ = SIZE_MAX;
    frames_ = 0;
}

bool SdlScreenCache::Build(const DrawList& list, size_t count, int w, int h, const DrawAll& drawAll) {
    if (!texture_.Target(w, h)) {
        Drop();
        return false;
    }
    drawAll(list, count);
    texture_.Untarget();
    // Later frames are compared with the list the picture was made from, not with the frame
    // before, so small steps of change cannot add up unseen.
    kept_ = list;
    count_ = count;
    candidate_ = SIZE_MAX;
    frames_ = 0;
    ++rebuilds_;
    return true;
}

size_t SdlScreenCache::Draw(const DrawList& list, const DrawList* previous, int outputWidth, int outputHeight,
                            const DrawAll& drawAll) {
    const size_t world = list.worldSize(), n = list.size();
    // Only while every camera stands still, and only canvases' primitives on top of them.
    size_t stable = 0;
    if (previous && previous->worldSize() == world) {
        DrawListMatch m(*previous, list, Vector2{0, 0});
        stable = static_cast<size_t>(m.SameRun(0, 0, static_cast<int>(n)));
    }
    // The run must reach past the world's primitives: with a world of 30, a change at index 30 or
    // below gives up the picture, while 31 equal primitives are enough to keep one.
    if (stable <= world) {
        Drop();
        return 0;
    }
    // The smallest run of the period is what held still in all its frames: runs of 55, 52 and 60
    // leave 52, so a picture of 40 grows to 52 and not to 60.
    candidate_ = std::min(candidate_, stable);
    ++frames_;
    bool valid = false;
    if (texture_.has() && kept_.worldSize() == world && count_ <= n && texture_.width() == outputWidth &&
        texture_.height() == outputHeight) {
        DrawListMatch m(kept_, list, Vector2{0, 0});
        valid = static_cast<size_t>(m.SameRun(0, 0, static_cast<int>(count_))) == count_;
    }
    size_t rebuild = 0;
    if (!valid)
        rebuild = stable;
    else if (frames_ >= SdlCameraCache::kGrowFrames && candidate_ > count_)
        rebuild = candidate_;
    if (frames_ >= SdlCameraCache::kGrowFrames) {
        candidate_ = SIZE_MAX;
        frames_ = 0;
    }
    // A failed Build has already dropped the picture, and 0 makes the caller draw the whole list
    // itself.
    if (rebuild > 0 && !Build(list, rebuild, outputWidth, outputHeight, drawAll)) return 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    texture_.CopyTo(nullptr);
    return count_;
}

}  // namespace engine
