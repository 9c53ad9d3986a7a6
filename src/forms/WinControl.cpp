// TWinControl: the window of a control, made when its Handle is first asked for and bound to
// the object by subclassing (the window's own procedure stays its default handler), its
// child controls and the tab order.
#include "forms/Controls.h"

#include <algorithm>
#include <stdexcept>

#include "forms/Registry.h"

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    Destroying();
    DestroyHandle();
    while (!FControls.empty()) {
        TControl* control = FControls.back();
        RemoveControl(control);
        delete control;
    }
    FreeObjectInstance(FObjectInstance);
}

const TClassInfo& TWinControl::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TWinControl>("TWinControl", TControl::ClassInfo())
                                     .Integer("TabOrder", &TWinControl::SetTabOrder)
                                     .Boolean("TabStop", &TWinControl::SetTabStop));
    return info;
}

HWND TWinControl::MakeHandle() {
    // Making the parent's window makes its children's windows, this one among them.
    if (FParent != nullptr) FParent->HandleNeeded();
    if (FHandle == nullptr) {
        CreateWnd();
        HandleCreated();
    }
    return FHandle;
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (Visible()) Params.Style |= WS_VISIBLE;
    if (FTabStop) Params.Style |= WS_TABSTOP;
    if (!Enabled()) Params.Style |= WS_DISABLED;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    if (FParent == nullptr) {
        throw std::logic_error("Control '" + Name() + "' has no parent window");
    }
    Params.WndParent = FParent->Handle();
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (params.OwnClass) {
        // Registering again fails harmlessly once the class exists.
        WNDCLASSA windowClass{};
        windowClass.style = params.ClassStyle;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = instance;
        windowClass.hIcon = params.ClassIcon;
        // Without a class cursor the pointer keeps whatever shape it came in with (an edit
        // box's I-beam, a frame's arrows): Windows leaves that to the program.
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = params.ClassName.c_str();
        RegisterClassA(&windowClass);
    }
    HWND window = CreateWindowExA(params.ExStyle, params.ClassName.c_str(), FText.c_str(),
                                  params.Style, params.X, params.Y, params.Width, params.Height,
                                  params.WndParent, nullptr, instance, nullptr);
    if (window == nullptr) {
        throw std::runtime_error("CreateWindowExA failed for a window of class " +
                                 params.ClassName);
    }
    FHandle = window;
    FOwnClass = params.OwnClass;
    if (FObjectInstance == nullptr) {
        FObjectInstance = MakeObjectInstance(TWndMethod(this, &TWinControl::MainWndProc));
    }
    FDefWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FObjectInstance)));
    UpdateBounds();
}

void TWinControl::HandleCreated() {
    SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), 0);
    for (TControl* control : std::vector<TControl*>(FControls)) {
        if (auto* child = dynamic_cast<TWinControl*>(control)) child->HandleNeeded();
    }
}

void TWinControl::DestroyHandle() {
    if (FHandle == nullptr) return;
    ReleaseCaptureIfHeld();
    DestroyWindow(FHandle);
    FHandle = nullptr;  // also cleared on WM_NCDESTROY
}

void TWinControl::RecreateStyle() {
    if (FHandle == nullptr) return;
    TCreateParams params;
    CreateParams(params);
    SetWindowLongPtrA(FHandle, GWL_STYLE,
                      static_cast<LONG_PTR>(params.Style & ~WS_VISIBLE) |
                          (GetWindowLongPtrA(FHandle, GWL_STYLE) & WS_VISIBLE));
    SetWindowLongPtrA(FHandle, GWL_EXSTYLE, static_cast<LONG_PTR>(params.ExStyle));
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWinControl::ReleaseCaptureIfHeld() {
    if (FHandle != nullptr && GetCapture() == FHandle) ReleaseCapture();
}

// ---- Children ----

TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    }
    return FControls[static_cast<size_t>(Index)];
}

void TWinControl::InsertControl(TControl* AControl) {
    FControls.push_back(AControl);
    AControl->FParent = this;
    auto* windowed = dynamic_cast<TWinControl*>(AControl);
    if (windowed != nullptr) FTabList.push_back(windowed);
    AControl->ParentFontChanged();
    AControl->ParentColorChanged();
    if (windowed != nullptr && HandleAllocated()) windowed->HandleNeeded();
    AControl->Invalidate();
}

void TWinControl::RemoveControl(TControl* AControl) {
    auto it = std::find(FControls.begin(), FControls.end(), AControl);
    if (it == FControls.end()) return;
    AControl->Invalidate();
    FControls.erase(it);
    FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), AControl), FTabList.end());
    AControl->FParent = nullptr;
}

TWinControl* TWinControl::FindChildControl(HWND Window) const {
    if (Window == nullptr) return nullptr;
    for (TControl* control : FControls) {
        auto* windowed = dynamic_cast<TWinControl*>(control);
        if (windowed == nullptr) continue;
        if (windowed->FHandle == Window) return windowed;
        if (TWinControl* inner = windowed->FindChildControl(Window)) return inner;
    }
    return nullptr;
}

TControl* TWinControl::GraphicControlAt(int X, int Y) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* control = *it;
        if (dynamic_cast<TGraphicControl*>(control) == nullptr || !control->Visible()) continue;
        RECT bounds = control->BoundsRect();
        if (X >= bounds.left && X < bounds.right && Y >= bounds.top && Y < bounds.bottom) {
            return control;
        }
    }
    return nullptr;
}

// ---- Tab order and focus ----

int TWinControl::TabOrder() const {
    if (FParent == nullptr) return -1;
    const auto& list = FParent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
    if (FParent == nullptr) return;
    auto& list = FParent->FTabList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    size_t place = Value < 0 ? list.size() : std::min(static_cast<size_t>(Value), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), this);
}

bool TWinControl::Focused() const {
    return FHandle != nullptr && GetFocus() == FHandle;
}

void TWinControl::SetFocus() {
    ::SetFocus(Handle());
}

namespace {
// The controls that take the Tab key, in tab order, depth first.
void CollectTabStops(const std::vector<TWinControl*>& list, std::vector<TWinControl*>& out,
                     std::vector<TWinControl*> (*children)(const TWinControl*)) {
    for (TWinControl* control : list) {
        if (!control->Visible() || !control->Enabled()) continue;
        if (control->TabStop()) out.push_back(control);
        CollectTabStops(children(control), out, children);
    }
}
}  // namespace

void TWinControl::SelectNext(bool GoForward) {
    TWinControl* top = this;
    while (top->FParent != nullptr) top = top->FParent;
    std::vector<TWinControl*> stops;
    CollectTabStops(top->FTabList, stops,
                    [](const TWinControl* control) { return control->FTabList; });
    if (stops.empty()) return;
    auto it = std::find(stops.begin(), stops.end(), this);
    size_t index = 0;
    if (it != stops.end()) {
        auto current = static_cast<size_t>(it - stops.begin());
        index =
            GoForward ? (current + 1) % stops.size() : (current + stops.size() - 1) % stops.size();
    } else if (!GoForward) {
        index = stops.size() - 1;
    }
    stops[index]->SetFocus();
}

// ---- Place and size ----

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (FHandle == nullptr) {
        TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
        return;
    }
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    // Normally done already by WM_WINDOWPOSCHANGED; again in case a subclass swallowed it.
    UpdateBounds();
}

void TWinControl::UpdateBounds() {
    RECT rect{};
    GetWindowRect(FHandle, &rect);
    if ((GetWindowLongPtrA(FHandle, GWL_STYLE) & WS_CHILD) != 0) {
        POINT topLeft{rect.left, rect.top};
        ScreenToClient(GetParent(FHandle), &topLeft);
        rect = RECT{topLeft.x, topLeft.y, topLeft.x + (rect.right - rect.left),
                    topLeft.y + (rect.bottom - rect.top)};
    }
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (rect.left == FLeft && rect.top == FTop && width == FWidth && height == FHeight) return;
    FLeft = rect.left;
    FTop = rect.top;
    FWidth = width;
    FHeight = height;
    BoundsChanged();
}

int TWinControl::ClientWidth() const {
    if (FHandle == nullptr) return FWidth;
    RECT rect{};
    GetClientRect(FHandle, &rect);
    return rect.right - rect.left;
}

int TWinControl::ClientHeight() const {
    if (FHandle == nullptr) return FHeight;
    RECT rect{};
    GetClientRect(FHandle, &rect);
    return rect.bottom - rect.top;
}

void TWinControl::Invalidate() {
    if (FHandle != nullptr) InvalidateRect(FHandle, nullptr, TRUE);
}

// ---- Changes passed to the window ----

void TWinControl::TextChanged() {
    if (FHandle != nullptr) SetWindowTextA(FHandle, FText.c_str());
}

void TWinControl::FontChanged() {
    if (FHandle != nullptr) {
        SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle()), TRUE);
    }
    Invalidate();
    for (TControl* control : FControls) control->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    Invalidate();
    for (TControl* control : FControls) control->ParentColorChanged();
}

void TWinControl::VisibleChanged() {
    if (FHandle != nullptr) ShowWindow(FHandle, Visible() ? SW_SHOW : SW_HIDE);
}

void TWinControl::EnabledChanged() {
    if (FHandle != nullptr) EnableWindow(FHandle, Enabled() ? TRUE : FALSE);
}
