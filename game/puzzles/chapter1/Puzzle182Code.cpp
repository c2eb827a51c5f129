/*
 * Turns a tap on an arrow into one step of all the symbols and unlocks the puzzle when they rest
 * on their targets. Start seats each symbol on its nearest point and remembers that point for
 * ResetPuzzle. A tap goes through HandleOnSwipeDown to MoveAllSymbol, which reassigns points first
 * and starts the glides afterwards; each finished glide leads to HandleOnMoveFinished. The isAllow
 * flag of the points is the shared record of which are free.
 */
#include "game/puzzles/chapter1/Puzzle182Code.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/foundation/GameLoop.h"
#include "game/puzzles/chapter1/Puzzle182Rules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Puzzle182Code);

Point* Puzzle182Code::GetNearestPoint(engine::Vector2 from) const {
    PointGraph grid;
    std::vector<Point*> points;
    for (const auto& point : LIST_POINT)
        if (point) {
            // Positions and points grow together and skip the same null entries, so the index
            // found in one fits the other.
            grid.pos.push_back(point->vPOS());
            points.push_back(point.get());
        }
    int nearest = Puzzle182Rules::NearestNode(grid, from);
    return nearest >= 0 ? points[nearest] : nullptr;
}

void Puzzle182Code::Start() {
    Password::Start();
    // The list is rebuilt from the symbols, so an editor leftover cannot pair a symbol with another's start.
    LIST_RESET_POINT.clear();
    for (const auto& symbol : LIST_SYMBOL) {
        Point* start = symbol ? GetNearestPoint(symbol->vPOS()) : nullptr;
        if (symbol) symbol->POINT(start);
        // A missing symbol still adds a null entry, which keeps index i the same in both lists for
        // ResetPuzzle.
        LIST_RESET_POINT.emplace_back(start);
    }
}

void Puzzle182Code::MoveAllSymbol(engine::Vector2 dir) {
    std::optional<MotionRules::LINK> link = Puzzle182Rules::LinkOf(dir);
    // The order is keyed by the points held before anything moves.
    PointGraph held;
    std::vector<int> at;
    for (const auto& symbol : LIST_SYMBOL) {
        Point* point = symbol ? symbol->POINT() : nullptr;
        // Each symbol gets its index in held, or -1 without a point: if the second of three has
        // none, at is {0, -1, 1} and held has two positions.
        at.push_back(point ? static_cast<int>(held.pos.size()) : -1);
        if (point) held.pos.push_back(point->vPOS());
    }
    if (link)
        for (int i : Puzzle182Rules::MoveOrder(held, at, link)) {
            Puzzle182Symbol* symbol = LIST_SYMBOL[i].get();
            Point* from = symbol ? symbol->POINT() : nullptr;
            Point* to = from ? from->Link(*link) : nullptr;
            // No link that way or a taken point: the symbol keeps its place.
            if (!to || !to->isAllow) continue;
            from->isAllow = true;
            to->isAllow = false;
            symbol->POINT(to);
        }
    // Glides start only after every point is reassigned, so none begins from a half-finished step.
    // Blocked symbols are told to move too, towards the point they already hold.
    for (const auto& symbol : LIST_SYMBOL)
        if (symbol) symbol->Move();
    UiSound::PlayOneShot(auSlide, 1);
}

void Puzzle182Code::HandleOnSwipeDown() {
    // Taps are ignored unless the game is running and the puzzle is still locked.
    if (GameLoop::Current() != GameLoop::STATE::Running || UNLOCKED()) return;
    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::GameObject* picked =
        thisRaycastClicker.GetObjCollider(thisRoomCamera.get(), {pointer.x, pointer.y});
    if (!picked) return;
    // Plays for whatever object was hit, even one that is no arrow and moves nothing.
    PlaySoundHitToObj();
    const std::pair<const engine::Ref<engine::GameObject>*, engine::Vector2> arrows[] = {
        {&objArrow_Up, {0, 1}},         {&objArrow_Down, {0, -1}},      {&objArrow_Left, {-1, 0}},
        {&objArrow_Right, {1, 0}},      {&objArrow_UpLeft, {-1, 1}},    {&objArrow_UpRight, {1, 1}},
        {&objArrow_DownLeft, {-1, -1}}, {&objArrow_DownRight, {1, -1}},
    };
    for (const auto& [arrow, dir] : arrows)
        if (*arrow == picked) {
            MoveAllSymbol(dir);
            return;
        }
}

void Puzzle182Code::HandleOnMoveFinished() {
    // Runs once per finished glide, so the first symbols to arrive usually leave here; a null
    // entry keeps the puzzle locked.
    for (const auto& symbol : LIST_SYMBOL)
        if (!symbol || !symbol->isCorrectPoint()) return;
    UNLOCKED(true);
}

void Puzzle182Code::OnEnable() {
    Password::OnEnable();
    if (SwipeDetection* input = thisInput.get())
        input->OnClick.Subscribe<&Puzzle182Code::HandleOnSwipeDown>(this);
    // Every symbol reports its own glide, so each needs a subscription, and OnDisable walks the
    // same list to undo them.
    for (const auto& symbol : LIST_SYMBOL)
        if (symbol) symbol->thisMoving.OnMovingFinished.Subscribe<&Puzzle182Code::HandleOnMoveFinished>(this);
}

void Puzzle182Code::OnDisable() {
    if (SwipeDetection* input = thisInput.get())
        input->OnClick.Unsubscribe<&Puzzle182Code::HandleOnSwipeDown>(this);
    for (const auto& symbol : LIST_SYMBOL)
        if (symbol)
            symbol->thisMoving.OnMovingFinished.Unsubscribe<&Puzzle182Code::HandleOnMoveFinished>(this);
}

void Puzzle182Code::ResetPuzzle() {
    for (const auto& point : LIST_POINT)
        if (point) point->isAllow = true;
    for (size_t i = 0; i < LIST_SYMBOL.size(); ++i) {
        Puzzle182Symbol* symbol = LIST_SYMBOL[i].get();
        if (!symbol) continue;
        // Falls back to no point when the start list is shorter, as it is before Start has filled
        // it.
        symbol->POINT(i < LIST_RESET_POINT.size() ? LIST_RESET_POINT[i].get() : nullptr);
        symbol->Move();
    }
    // The flags are written again after the reassignments, so the result depends on the start
    // points alone. Freeing comes before taking: the other order would free the start points just
    // taken.
    for (const auto& point : LIST_POINT)
        if (point) point->isAllow = true;
    for (const auto& point : LIST_RESET_POINT)
        if (point) point->isAllow = false;
}

void Puzzle182Code::VisitFields(engine::FieldVisitor& v) {
    Password::VisitFields(v);
    v("LIST_POINT", LIST_POINT);
    v("LIST_SYMBOL", LIST_SYMBOL);
    v("LIST_RESET_POINT", LIST_RESET_POINT);
    v("thisInput", thisInput);
    v("objArrow_Up", objArrow_Up);
    v("objArrow_Down", objArrow_Down);
    v("objArrow_Left", objArrow_Left);
    v("objArrow_Right", objArrow_Right);
    v("objArrow_UpLeft", objArrow_UpLeft);
    v("objArrow_UpRight", objArrow_UpRight);
    v("objArrow_DownLeft", objArrow_DownLeft);
    v("objArrow_DownRight", objArrow_DownRight);
    v("auSlide", auSlide);
}

}  // namespace game
