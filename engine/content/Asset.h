#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class FieldVisitor;

// A data asset from content/assets: loaded once per run and never freed, so identity comparison works.
class Asset : public Object {
public:
    const std::string& id() const { return id_; }
    void id(std::string v) { id_ = std::move(v); }
    virtual std::string_view TypeName() const { return "Asset"; }
    virtual void VisitFields(FieldVisitor& /*v*/) {}
    // All fields are read; other assets this one names are loaded.
    virtual void OnLoaded() {}

private:
    std::string id_;
};

}  // namespace engine
