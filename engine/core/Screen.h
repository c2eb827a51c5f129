#pragma once
#include "engine/core/Rect.h"

namespace engine {

// The screen in pixels (origin bottom-left, y up). The backend sets it; headless defaults to 1280x720.
class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void Reset();
};

}  // namespace engine
