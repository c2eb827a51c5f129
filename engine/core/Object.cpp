/*
 * Numbers objects atomically from 1 and gives each its own life token.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : life_(std::make_shared<const int>(0)), id_(g_nextId.fetch_add(1)) {}
Object::~Object() = default;

}  // namespace engine
