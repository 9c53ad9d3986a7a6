// TApplication: the program's own window (its taskbar button), the forms it owns, the main
// form and the message loop. TScreen: the screen's size, work area and resolution.
#include "forms/Application.h"

#include <stdexcept>

#include "forms/Registry.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {
constexpr const char* ApplicationWindowClass = "TApplication";
}

// ---- TScreen ----

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
    HDC dc = GetScreenDC();
    FPixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseScreenDC(dc);
}

TScreen::~TScreen() {
    if (Screen == this) Screen = nullptr;
}

const TClassInfo& TScreen::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TScreen>("TScreen", TComponent::ClassInfo()));
    return info;
}

int TScreen::Width() const {
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::Height() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

RECT TScreen::WorkAreaRect() const {
    RECT area{0, 0, Width(), Height()};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// ---- TApplication ----

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
    if (Application != nullptr) throw std::logic_error("An application object already exists");
    // Assistive technology asks a window for its accessible object across processes, which COM
    // marshals: Microsoft's LresultFromObject fails as CoMarshalInterface does on a thread
    // without COM. A thread with windows is apartment-threaded.
    FComInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    Screen = new TScreen(this);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    FIcon = LoadIconA(instance, "MAINICON");
    if (FIcon == nullptr) FIcon = LoadIconA(nullptr, IDI_APPLICATION);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hIcon = FIcon;
    windowClass.lpszClassName = ApplicationWindowClass;
    RegisterClassA(&windowClass);  // fails harmlessly once the class exists
    // A window of no size in the middle of the screen: it is there for its taskbar button
    // and as the owner of the forms' windows.
    FHandle = CreateWindowExA(0, ApplicationWindowClass, FTitle.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, instance, nullptr);
    if (FHandle == nullptr) throw std::runtime_error("CreateWindowExA failed for the application");
    FObjectInstance = MakeObjectInstance(TWndMethod(this, &TApplication::WndProc));
    SetWindowLongPtrA(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FObjectInstance));
    Application = this;
}

TApplication::~TApplication() {
    Destroying();
    DestroyComponents();
    if (FHandle != nullptr) DestroyWindow(FHandle);
    FreeObjectInstance(FObjectInstance);
    if (FComInitialized) CoUninitialize();
    if (Application == this) Application = nullptr;
}

const TClassInfo& TApplication::ClassInfo() {
    static const TClassInfo info(
        TClassBuilder<TApplication>("TApplication", TComponent::ClassInfo()));
    return info;
}

void TApplication::FormCreated(TForm* Form) {
    if (FMainForm != nullptr) return;
    FMainForm = Form;
    Form->HandleNeeded();
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMainForm) FMainForm = nullptr;
}

void TApplication::SetTitle(const std::string& Value) {
    FTitle = Value;
    if (FHandle != nullptr) SetWindowTextA(FHandle, FTitle.c_str());
}

void TApplication::Run() {
    if (FMainForm != nullptr && FShowMainForm) {
        ShowWindow(FHandle, SW_SHOWNA);
        FMainForm->SetVisible(true);
    }
    while (!FTerminated && HandleMessage()) {
    }
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

bool TApplication::HandleMessage() {
    MSG message{};
    if (!GetMessageA(&message, nullptr, 0, 0)) {
        FTerminated = true;
        return false;
    }
    Dispatch(message);
    return true;
}

TForm* TApplication::FormOf(HWND Window) const {
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* form = dynamic_cast<TForm*>(Components(i));
        if (form == nullptr || !form->HandleAllocated()) continue;
        if (form->Handle() == Window || form->FindChildControl(Window) != nullptr) return form;
    }
    return nullptr;
}

void TApplication::Dispatch(const MSG& Message) {
    if (Message.message == WM_KEYDOWN && Message.wParam == VK_TAB) {
        // The Tab key moves the focus between the controls of a form.
        TForm* form = FormOf(Message.hwnd);
        if (TWinControl* control =
                form != nullptr ? form->FindChildControl(Message.hwnd) : nullptr) {
            control->SelectNext(GetKeyState(VK_SHIFT) >= 0);
            return;
        }
    } else if (Message.message == WM_KEYDOWN &&
               (Message.wParam == VK_RETURN || Message.wParam == VK_ESCAPE)) {
        // Return and Escape go to the form first, through its window, so that whatever hooks
        // the form sees them too; a key the form used goes no further.
        if (TForm* form = FormOf(Message.hwnd)) {
            if (SendMessageA(form->Handle(), CM_DIALOGKEY, Message.wParam, 0) != 0) return;
        }
    }
    TranslateMessage(&Message);
    DispatchMessageA(&Message);
}

void TApplication::ProcessMessages() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            FTerminated = true;
            return;
        }
        Dispatch(message);
    }
}

void TApplication::WndProc(TMessage& Message) {
    if (Message.Msg == WM_CLOSE) {
        // Closing the taskbar button's window closes the main form.
        if (FMainForm != nullptr) FMainForm->Close();
        Message.Result = 0;
        return;
    }
    Message.Result = DefWindowProcA(FHandle, Message.Msg, Message.WParam, Message.LParam);
}
