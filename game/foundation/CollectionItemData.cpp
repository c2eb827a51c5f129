/*
 * Passes the item's four fields to a visitor by name and registers the asset type.
 */
#include "game/foundation/CollectionItemData.h"

namespace game {

void CollectionItemData::VisitFields(engine::FieldVisitor& v) {
    v("eChapter", eChapter);
    v("isOnlyOneTimeToUse", isOnlyOneTimeToUse);
    v("strId", strId);
    v("strName", strName);
}

ENGINE_REGISTER_ASSET(CollectionItemData);

}  // namespace game
