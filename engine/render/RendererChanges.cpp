#include "engine/render/RendererChanges.h"

#include "engine/core/StaticReset.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// Never destroyed: renderers of scenes torn down at exit still strike themselves from it.
std::vector<SpriteRenderer*>& List() {
    static auto* list = new std::vector<SpriteRenderer*>;
    return *list;
}
const bool g_registered = (StaticReset::Register([] { RendererChanges::Reset(); }), true);

// A renderer's slot is only believed while the list holds it there: a cleared list needs no visit to
// every renderer it held.
bool Listed(const SpriteRenderer* r) {
    const auto& list = List();
    return r->changeSlot_ < list.size() && list[r->changeSlot_] == r;
}
}  // namespace

void RendererChanges::Note(SpriteRenderer* r) {
    (void)g_registered;
    if (Listed(r)) return;
    r->changeSlot_ = static_cast<uint32_t>(List().size());
    List().push_back(r);
}

void RendererChanges::Forget(SpriteRenderer* r) {
    if (Listed(r)) List()[r->changeSlot_] = nullptr;
}

const std::vector<SpriteRenderer*>& RendererChanges::pending() {
    return List();
}

void RendererChanges::Clear() {
    List().clear();
}

void RendererChanges::Reset() {
    std::vector<SpriteRenderer*>().swap(List());
}

}  // namespace engine
