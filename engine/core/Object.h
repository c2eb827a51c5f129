#pragma once
#include <atomic>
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
    void name(std::string n) {
        name_ = std::move(n);
        renames_.fetch_add(1, std::memory_order_relaxed);
    }
    // Grows with every rename, so that a per-frame consumer that keeps names can tell that none changed.
    // Atomic: objects are named as they are made, also by the scene-loading worker.
    static uint64_t renameCount() { return renames_.load(std::memory_order_relaxed); }
    uint64_t GetInstanceID() const { return id_; }
    std::weak_ptr<const void> Life() const { return life_; }

  private:
    static inline std::atomic<uint64_t> renames_{0};
    std::shared_ptr<const int> life_;
    uint64_t id_;
    std::string name_;
};

}  // namespace engine
