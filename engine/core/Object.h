#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything a Ref can point at. The life token expires exactly when the object is deleted,
// which is what makes weak handles read null after a destroy has taken effect.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    uint64_t GetInstanceID() const { return id_; }
    std::weak_ptr<const void> Life() const { return life_; }

private:
    std::shared_ptr<const int> life_;
    uint64_t id_;
    std::string name_;
};

}  // namespace engine
