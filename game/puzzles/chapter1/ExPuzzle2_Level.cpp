/*
 * Turns taps on waypoints into moves of the walker and judges the board after each move. AddPoint
 * gathers the facts about a tap, has ExPuzzle2Rules decide, and carries out the answer. An
 * accepted move starts a routine that waits out the walk, marks the reached point, and then either
 * resets the board or reports the win. The visited marks live in the points themselves, so the
 * tests build a new snapshot of them on every call.
 */
#include "game/puzzles/chapter1/ExPuzzle2_Level.h"

#include <functional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/foundation/Log.h"
#include "game/puzzles/chapter1/ExPuzzle2Rules.h"
#include "game/ui/UiSound.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ExPuzzle2_Level);

namespace {
// Copies the points into plain data for the rules. Empty references are dropped, so an index into
// the result need not match one into LIST_POINT. A point counts as the start by its own flag or by
// being the level's start reference.
std::vector<ExPuzzle2Rules::Waypoint> Board(const std::vector<engine::Ref<ExPuzzle2_Point>>& points,
                                            const ExPuzzle2_Point* start) {
    std::vector<ExPuzzle2Rules::Waypoint> board;
    for (const auto& ref : points) {
        const ExPuzzle2_Point* p = ref.get();
        if (!p) continue;
        board.push_back({p->vPOS(), p->isStartingPoint || p == start, p->isEndingPoint, p->isChose()});
    }
    return board;
}
}  // namespace

void ExPuzzle2_Level::isActive(bool value) {
    gameObject()->SetActive(value);
}

void ExPuzzle2_Level::isFinished(bool value) {
    // The flag must be set before the event goes out, because the puzzle's handler reads
    // isFinished to choose the next level.
    _finished = value;
    if (!value) return;
    Log::Info("finish...");
    OnLevelFinished.Post();
}

bool ExPuzzle2_Level::isOnLine(engine::Vector2 from, engine::Vector2 to) {
    return ExPuzzle2Rules::IsOnLine(from, to);
}

bool ExPuzzle2_Level::IsWalkerMoving() const {
    const ExPuzzle2_Bug* bug = thisBug.get();
    return bug && bug->thisMoving.isMoving;
}

void ExPuzzle2_Level::AddPoint(ExPuzzle2_Point& point) {
    ExPuzzle2_Bug* bug = thisBug.get();
    // The point the walker stands on is walked, though its check may not have marked it yet: a quick tap
    // on the end point after the last arrival must not start the board again.
    const ExPuzzle2_Point* standing = bug ? bug->POINT() : nullptr;
    // Start and end points do not count here; only an ordinary unvisited point makes a tap on the
    // end point an early one.
    bool normalLeft = false;
    for (const auto& p : LIST_POINT)
        normalLeft = normalLeft || (p && p.get() != standing && p->isNomalPoint() && !p->isChose());
    bool isStart = point.isStartingPoint || &point == thisStartingPoint.get();
    // Without a walker nothing can move, so the tap is refused.
    bool onLine = bug && isOnLine(bug->vPOS(), point.vPOS());
    switch (ExPuzzle2Rules::Decide(IsWalkerMoving(), isStart, point.isChose(), point.isEndingPoint,
                                   normalLeft, onLine)) {
        case ExPuzzle2Rules::TAP::refuse:
            UiSound::PlayOneShot(auCannot, 1);
            return;
        case ExPuzzle2Rules::TAP::reset_level:
            ResetLevel();
            return;
        case ExPuzzle2Rules::TAP::move:
            // The walker is used unchecked, which relies on Decide never answering move when
            // onLine is false, as it is without a walker.
            bug->POINT(&point);
            UiSound::PlayOneShot(auHit, 1);
            // A tap can come during the pause after an arrival, while the earlier check is still
            // waiting. That check is dropped and a new one started; the point it would have marked
            // has already been marked by the POINT call above.
            StopAllRoutines();
            StartRoutine(IeCheckComplete());
            return;
    }
}

void ExPuzzle2_Level::ResetLevel() {
    // Init comes before the marks are cleared, because sending the walker back marks the point it
    // leaves as visited. In the other order that point would begin the new round already walked.
    if (ExPuzzle2_Bug* bug = thisBug.get()) bug->Init();
    for (const auto& p : LIST_POINT)
        if (p) p->isChose(false);
    UiSound::PlayOneShot(auReset, 1);
}

bool ExPuzzle2_Level::isGameOver() const {
    const ExPuzzle2_Bug* bug = thisBug.get();
    const ExPuzzle2_Point* end = EndingPoint.get();
    // Without a walker or an end point there is no position to judge, so the board is not treated
    // as lost.
    if (!bug || !end) return false;
    return ExPuzzle2Rules::IsGameOver(Board(LIST_POINT, thisStartingPoint.get()), bug->vPOS(), end->vPOS());
}

bool ExPuzzle2_Level::isWin() const {
    return ExPuzzle2Rules::IsWin(Board(LIST_POINT, thisStartingPoint.get()));
}

engine::Routine ExPuzzle2_Level::IeCheckComplete() {
    engine::WaitForSeconds settle{0.1f};
    co_await settle;
    engine::WaitWhile walking{std::function<bool()>([this] { return IsWalkerMoving(); })};
    co_await walking;
    // The verdict falls about 0.3 s after the walker stops: a walk of 1 s is judged roughly 1.3 s
    // after the tap.
    engine::WaitForSeconds pause{0.3f};
    co_await pause;
    // The reached point must be marked before both tests. Unmarked, it would hide a win, and it
    // would also hide a dead end, since a zero step counts as lying on a line.
    if (ExPuzzle2_Bug* bug = thisBug.get())
        if (ExPuzzle2_Point* reached = bug->POINT()) reached->isChose(true);
    // With every point visited no move is left either, so a finished board passes this test only
    // because the walker stands near the end point. All points visited but the walker elsewhere
    // means a reset, not a win.
    if (isGameOver()) {
        ResetLevel();
    } else if (isWin()) {
        UiSound::PlayOneShot(auComplete, 1);
        isFinished(true);
    }
}

void ExPuzzle2_Level::VisitFields(engine::FieldVisitor& v) {
    v("LIST_POINT", LIST_POINT);
    v("thisStartingPoint", thisStartingPoint);
    v("EndingPoint", EndingPoint);
    v("thisBug", thisBug);
    v("fAngleMaxOffset", fAngleMaxOffset);
    v("auHit", auHit);
    v("auComplete", auComplete);
    v("auReset", auReset);
    v("auCannot", auCannot);
}

}  // namespace game
