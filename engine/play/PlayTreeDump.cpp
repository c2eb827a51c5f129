/*
 * Prints an object and everything below it depth first, two spaces deeper per level, with an
 * object's components listed before its children. The starting depth must not be negative, since
 * it is cast to an unsigned indent width.
 */
#include "engine/play/PlayTreeDump.h"

#include <ostream>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

void PlayTreeDump::Write(std::ostream& out, const GameObject& object, int depth) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    // An object that is itself on but not active in the hierarchy is held off by an ancestor.
    out << indent << object.name() << "  "
        << (object.activeInHierarchy() ? "active"
            : object.activeSelf()      ? "inactive (parent)"
                                       : "inactive");
    Vector3 p = object.transform().position();
    out << "  at (" << p.x << ", " << p.y << ", " << p.z << ")\n";
    for (auto& c : object.components()) {
        out << indent << "  - " << c->TypeName() << (c->enabled() ? "" : "  disabled")
            << (c->pendingDestroy_ ? "  destroyed" : "") << "\n";
    }
    for (auto& child : object.children()) Write(out, *child, depth + 1);
}

}  // namespace engine
