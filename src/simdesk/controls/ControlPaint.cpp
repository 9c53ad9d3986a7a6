// The classic 3D edges of the standard controls, drawn as one-pixel system-colour bars so
// that no pen or brush is made or leaked while painting.
#include "simdesk/controls/ControlPaint.h"

namespace simdesk::controls {

void fillSystemColor(HDC dc, const RECT& rect, int colorIndex) {
    FillRect(dc, &rect, GetSysColorBrush(colorIndex));
}

RECT frameEdge(HDC dc, const RECT& rect, int topLeft, int bottomRight) {
    if (rect.right - rect.left < 1 || rect.bottom - rect.top < 1) return rect;
    fillSystemColor(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    fillSystemColor(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    fillSystemColor(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    fillSystemColor(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    return inflated(rect, -1);
}

RECT raisedEdge(HDC dc, const RECT& rect) {
    const RECT inner = frameEdge(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    return frameEdge(dc, inner, COLOR_3DLIGHT, COLOR_BTNSHADOW);
}

RECT sunkenEdge(HDC dc, const RECT& rect) {
    const RECT inner = frameEdge(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    return frameEdge(dc, inner, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

void etchedFrame(HDC dc, const RECT& rect) {
    const RECT shadow{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    const RECT light{rect.left + 1, rect.top + 1, rect.right, rect.bottom};
    frameEdge(dc, light, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT);
    frameEdge(dc, shadow, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
}

RECT inflated(const RECT& rect, int by) {
    return RECT{rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

}  // namespace simdesk::controls
