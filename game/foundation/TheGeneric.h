#pragma once
#include <algorithm>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Random.h"

namespace game {

// A list with a cursor, filled in the editor where a manager holds one. Every cursor operation goes
// through Get, which answers "nothing" (a default T) for an empty list or an index at or past the end and
// reads a negative index as 0. Wrapping happens only at the exact ends, so a cursor left past the end (after
// removals) is not pulled back.
template <class T>
class TheGeneric {
  public:
    virtual ~TheGeneric() = default;

    int iCurrentIndex = 0;
    std::vector<T> _list;

    const std::vector<T>& MAIN_LIST() const { return _list; }
    int iTotalItem() const { return static_cast<int>(_list.size()); }

    T Get(int index) {
        if (_list.empty() || index >= iTotalItem()) return T{};
        if (index < 0) index = 0;
        iCurrentIndex = index;
        return _list[static_cast<size_t>(index)];
    }

    // The caller passes an index below the item count; anything else is ignored.
    void Set(int index, T value) {
        if (index < 0) index = 0;
        if (index < iTotalItem()) _list[static_cast<size_t>(index)] = std::move(value);
    }

    T GetNext() {
        ++iCurrentIndex;
        if (iCurrentIndex == iTotalItem()) iCurrentIndex = 0;
        return Get(iCurrentIndex);
    }
    T GetNext(const T& current) {
        int i = GetIndex(current) + 1;
        return Get(i == iTotalItem() ? 0 : i);
    }

    T GetPrevious() {
        if (iCurrentIndex == 0)
            iCurrentIndex = iTotalItem() - 1;
        else
            --iCurrentIndex;
        return Get(iCurrentIndex);
    }
    T GetPrevious(const T& current) {
        int i = GetIndex(current);
        return Get(i == 0 ? iTotalItem() - 1 : i - 1);
    }

    T GetRandom() {
        iCurrentIndex = _list.empty() ? 0 : engine::Random::Range(0, iTotalItem());
        return Get(iCurrentIndex);
    }

    virtual void RemoveItem(const T& t) {
        auto it = std::find(_list.begin(), _list.end(), t);
        if (it != _list.end()) _list.erase(it);
    }
    virtual void AddItem(const T& t) {
        if (!isContains(t)) _list.push_back(t);
    }

    bool isContains(const T& t) const { return std::find(_list.begin(), _list.end(), t) != _list.end(); }
    int GetIndex(const T& t) const {
        auto it = std::find(_list.begin(), _list.end(), t);
        return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
    }
    void ClearList() { _list = std::vector<T>(); }

    virtual void VisitFields(engine::FieldVisitor& v) {
        v("iCurrentIndex", iCurrentIndex);
        v("_list", _list);
    }
};

}  // namespace game
