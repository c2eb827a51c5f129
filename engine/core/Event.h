#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast event. Listeners run synchronously in subscription order on the posting call; the list is a
// snapshot taken when the post starts. Subscribing twice runs twice; Unsubscribe by owner and handler
// removes the most recent matching subscription. Listeners whose owner is destroyed are dropped.
template <class... Args>
class Event {
public:
    using Token = uint64_t;
    using Fn = std::function<void(Args...)>;

    // Free listener with no owner; only its token removes it.
    Token Subscribe(Fn fn) { return Add(nullptr, nullptr, std::move(fn)); }

    // Listener owned by an object; `handler` identifies it for Unsubscribe(owner, handler).
    Token Subscribe(const Object* owner, const void* handler, Fn fn) { return Add(owner, handler, std::move(fn)); }

    // Member handler: e.OnX.Subscribe<&T::HandleX>(this).
    template <auto Method, class T>
    Token Subscribe(T* self) {
        return Add(self, HandlerId<Method>(), [self](Args... a) { (self->*Method)(a...); });
    }
    template <auto Method, class T>
    bool Unsubscribe(T* self) {
        return Unsubscribe(self, HandlerId<Method>());
    }

    bool Unsubscribe(Token token) {
        auto& v = Mutable();
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->token == token) {
                v.erase(it);
                return true;
            }
        return false;
    }

    bool Unsubscribe(const Object* owner, const void* handler) {
        auto& v = Mutable();
        for (auto it = v.rbegin(); it != v.rend(); ++it)
            if (it->ownerPtr == owner && it->handler == handler) {
                v.erase(std::next(it).base());
                return true;
            }
        return false;
    }

    void Post(Args... args) const {
        auto snapshot = list_;  // keeps this post's list alive even if a listener changes the event
        if (!snapshot) return;
        for (const auto& l : *snapshot) {
            if (l.hasOwner && l.owner.expired()) continue;
            l.fn(args...);
        }
    }

    size_t Count() const {
        size_t n = 0;
        if (list_)
            for (const auto& l : *list_)
                if (!l.hasOwner || !l.owner.expired()) ++n;
        return n;
    }
    void Clear() { list_.reset(); }

private:
    struct Listener {
        Token token;
        const Object* ownerPtr;
        std::weak_ptr<const void> owner;
        bool hasOwner;
        const void* handler;
        Fn fn;
    };

    template <auto Method>
    static const void* HandlerId() {
        static const char tag = 0;
        return &tag;
    }

    Token Add(const Object* owner, const void* handler, Fn fn) {
        auto& v = Mutable();
        // Drop listeners of destroyed owners while we are copying anyway.
        std::erase_if(v, [](const Listener& l) { return l.hasOwner && l.owner.expired(); });
        Token t = ++nextToken_;
        v.push_back(Listener{t, owner, owner ? owner->Life() : std::weak_ptr<const void>{}, owner != nullptr,
                             handler, std::move(fn)});
        return t;
    }

    // Copy on write: a post in progress keeps the old list.
    std::vector<Listener>& Mutable() {
        if (!list_)
            list_ = std::make_shared<std::vector<Listener>>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<std::vector<Listener>>(*list_);
        return *list_;
    }

    std::shared_ptr<std::vector<Listener>> list_;
    Token nextToken_ = 0;
};

}  // namespace engine
