#pragma once
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A two-state object: one group of objects for the open look, one for the closed look, exactly one shown.
// Doors, cabinets, puzzles and the bag screen's chosen-item slot use it.
class Closet : public engine::Component {
  public:
    ENGINE_TYPE_NAME(Closet)

    // One look: its main object and the objects shown and hidden with it.
    class ObjStatus {
      public:
        engine::Ref<engine::GameObject> objObjectStatus;
        std::vector<engine::Ref<engine::GameObject>> objShowing;

        void SetStatus(bool status);
        bool isShowing() const;
        void VisitFields(engine::FieldVisitor& v);
    };

    std::string strID;  // preference key of a stored open state; "" for none
    ObjStatus thisOpenStatus;
    ObjStatus thisClosetatus;
    bool _isOpening = false;  // the last state applied

    void Open(bool open, bool withSound = false);
    // The open look shows in the hierarchy: a closet in an inactive room reads as closed.
    bool isOpening() const { return thisOpenStatus.isShowing(); }
    void CloseOpen();

    bool isStotageState() const;
    void isStotageState(bool value);
    void SetID(const std::string&) {}
    // Editor command: every object shown with a look moves to the look's main object (x, y; z 0).
    void ChangeObjHindingPos();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
