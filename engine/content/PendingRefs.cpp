/*
 * Keeps each reference as an id plus the place to write it, until Resolve looks the id up through
 * the caller's function. An entry with a non-null objectRef wants a GameObject; otherwise its
 * setter is offered components.
 */
#include "engine/content/PendingRefs.h"

#include "engine/content/ContentError.h"

namespace engine {

void PendingRefs::AddObject(std::string id, std::string where, Ref<GameObject>* ref) {
    entries_.push_back(Entry{std::move(id), std::move(where), ref, {}, {}});
}

void PendingRefs::AddComponent(std::string id, std::string where, std::string wantType,
                               std::function<bool(Component*)> set) {
    entries_.push_back(Entry{std::move(id), std::move(where), nullptr, std::move(wantType), std::move(set)});
}

// The list is moved out first, so it is empty afterwards even when an entry throws. Entries ahead
// of the failing one have already been set by then.
void PendingRefs::Resolve(const Resolver& resolve) {
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries) {
        Object* target = resolve(e.id);
        // Throws on each call, so the code after a failed check can rely on the pointer.
        auto fail = [&](const std::string& why) { throw ContentError(e.where + ": " + why); };
        if (!target) fail("unknown id \"" + e.id + "\"");
        auto* go = dynamic_cast<GameObject*>(target);
        auto* comp = dynamic_cast<Component*>(target);
        if (e.objectRef) {
            if (!go) fail("\"" + e.id + "\" is a component, not an object");
            *e.objectRef = go;
            continue;
        }
        if (comp) {
            if (!e.setComponent(comp))
                fail("\"" + e.id + "\" is a " + std::string(comp->TypeName()) + ", not a " + e.wantType);
            continue;
        }
        if (!go) fail("\"" + e.id + "\" is neither an object nor a component");
        // An object id stands for its first component of the wanted type.
        bool found = false;
        // The setter is also the type test: components are offered in order until one is accepted,
        // skipping those awaiting destruction.
        for (auto& c : go->components())
            if (!c->pendingDestroy_ && e.setComponent(c.get())) {
                found = true;
                break;
            }
        if (!found) fail("object \"" + e.id + "\" has no " + e.wantType);
    }
}

}  // namespace engine
