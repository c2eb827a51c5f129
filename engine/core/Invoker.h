#pragma once
#include <string>
#include <string_view>

namespace engine {

class Component;

// Delayed calls by method name, in scaled time. They keep running while the host is inactive and are
// cancelled when it is destroyed.
class Invoker {
public:
    static void Schedule(Component* host, std::string_view method, float delay, float period);
    static void Cancel(const Component* host, std::string_view method);
    static void CancelAll(const Component* host);
    static bool IsInvoking(const Component* host, std::string_view method);
    static void Tick();
    static void Reset();
};

}  // namespace engine
