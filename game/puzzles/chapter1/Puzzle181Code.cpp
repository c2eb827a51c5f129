/*
 * Answers the questions the gears and the lever ask: which peg is in reach, which gear drives this
 * one, may gears be dragged, is the puzzle solved. Gears look up their driver while seated and a
 * peg at start and on release. The socket's finish event refreshes the drag flag, and both the
 * turning target gear and a successful pull of the lever lead to CheckFinish.
 */
#include "game/puzzles/chapter1/Puzzle181Code.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/foundation/Log.h"
#include "game/puzzles/chapter1/Puzzle181Rules.h"
#include "game/puzzles/chapter1/Puzzle181_Gear.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle181Code);

engine::GameObject* Puzzle181Code::GetRootGear(engine::Vector2 fromPos) const {
    for (const auto& peg : LIST_ROOT_GEAR) {
        if (!peg) continue;
        engine::Vector3 p = peg->transform().position();
        // Each peg is tested as a list of one, so 0 means it is in reach. The first such peg wins,
        // not the nearest: one 0.19 away beats a later one 0.05 away.
        if (Puzzle181Rules::PegAt({{p.x, p.y}}, fromPos) == 0) return peg.get();
    }
    return nullptr;
}

bool Puzzle181Code::isConnectedGears(const Puzzle181_Gear& gear1, const Puzzle181_Gear& gear2) const {
    return Puzzle181Rules::Meshes(gear1.vPOS(), gear1.fRADIUS, gear2.vPOS(), gear2.fRADIUS, fDistanceOffset);
}

Puzzle181_Gear* Puzzle181Code::GetConnectedGear(const Puzzle181_Gear& fromGear) const {
    for (const auto& gear : LIST_GEAR)
        if (gear && isConnectedGears(*gear, fromGear)) return gear.get();
    return nullptr;
}

void Puzzle181Code::UpdateReadyPuzzle() {
    ItemPartManager* socket = thisPartManager.get();
    if (!socket) Log::Info("Puzzle181Code: no gear socket, the gears can be dragged at once");
    // Without a socket nothing is required, as for a set that needs no item.
    isReadyToPuzzle = !socket || socket->isComplete();
    // The shadows mirror the flag: shown while gears are missing, hidden once dragging is allowed.
    for (const auto& shadow : LIST_SHADOW_GEAR)
        if (shadow) shadow->SetActive(!isReadyToPuzzle);
}

void Puzzle181Code::HandleOnFinished() {
    UpdateReadyPuzzle();
}

void Puzzle181Code::Start() {
    Password::Start();
    // Reads the socket directly, so a set already complete at start counts without its event.
    UpdateReadyPuzzle();
}

void Puzzle181Code::CheckFinish() {
    const Puzzle181_Gear* target = thisTargetGear.get();
    const Closet* lever = clSwitch.get();
    // Both conditions are read afresh, so the value passed on can be false as well as true.
    UNLOCKED(target && lever && target->isRorating() && lever->isOpening());
}

void Puzzle181Code::OnEnable() {
    Password::OnEnable();
    if (ItemPartManager* socket = thisPartManager.get())
        socket->OnCollectFinished.Subscribe<&Puzzle181Code::HandleOnFinished>(this);
}

void Puzzle181Code::OnDisable() {
    if (ItemPartManager* socket = thisPartManager.get())
        socket->OnCollectFinished.Unsubscribe<&Puzzle181Code::HandleOnFinished>(this);
}

void Puzzle181Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("LIST_ROOT_GEAR", LIST_ROOT_GEAR);
    v("LIST_GEAR", LIST_GEAR);
    v("thisPartManager", thisPartManager);
    v("LIST_SHADOW_GEAR", LIST_SHADOW_GEAR);
    v("thisTargetGear", thisTargetGear);
    v("fDistanceOffset", fDistanceOffset);
    v("clSwitch", clSwitch);
}

}  // namespace game
