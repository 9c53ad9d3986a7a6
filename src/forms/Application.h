// The application object and the screen. The program-wide `Application` and `Screen` point
// to the one TApplication in existence and the TScreen it owns; the main block makes the
// application object itself (it is not made behind the program's back, so that every test
// can start from a fresh one):
//
//     TApplication application(nullptr);   // Application = &application
//     Application->Initialize();
//     Application->CreateForm(Form1);
//     Application->Run();
//
// A form built in code, whose constructor makes its own controls, is created the same way
// with CreateNewForm, and may be the main form just as well.
//
// The application has a window of its own, which carries the program's taskbar button; the
// forms' windows are owned by it and so have none. The window is shown when Run shows the
// main form (a handler may hide it again for good, with ShowWindow) and is not shown again by
// the library.
#pragma once

#include <string>

#include "forms/Forms.h"

class TScreen : public TComponent {
  public:
    explicit TScreen(TComponent* AOwner);
    ~TScreen() override;  // `Screen` is null afterwards, when it pointed here
    static const TClassInfo& ClassInfo();

    int Width() const;   // SM_CXSCREEN, read afresh
    int Height() const;  // SM_CYSCREEN
    int PixelsPerInch() const { return FPixelsPerInch; }
    RECT WorkAreaRect() const;

  private:
    int FPixelsPerInch = 96;
};

class TApplication : public TComponent {
  public:
    // Becomes `Application` (and makes `Screen`); only one may exist at a time
    // (std::logic_error otherwise).
    explicit TApplication(TComponent* AOwner = nullptr);
    // Destroys the forms (the last created first), then its window; `Application` and
    // `Screen` are null afterwards.
    ~TApplication() override;

    static const TClassInfo& ClassInfo();

    void Initialize() {}
    // Creates a form of class T from its stored design, owned by the application, and sets
    // `Reference` to it. The first form created becomes MainForm, and its window is made at
    // once. A design error leaves `Reference` null and nothing in the application's list.
    template <class T>
    void CreateForm(T*& Reference);
    // Creates a form of class T built in code: T's constructor, given the application as its
    // owner, makes the controls, and no stored design is read. Otherwise as CreateForm: the
    // first form created becomes MainForm, and an exception from the constructor leaves
    // `Reference` null.
    template <class T>
    void CreateNewForm(T*& Reference);
    // Shows the main form and runs the message loop until the application is terminated
    // (closing the main form terminates it).
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Dispatches what is waiting in the message queue and returns.
    void ProcessMessages();

    HWND Handle() const { return FHandle; }
    // The program's icon resource "MAINICON", or the system's application icon when the
    // program has none; the icon of the application's window and of the forms' class.
    HICON Icon() const { return FIcon; }
    TForm* MainForm() const { return FMainForm; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value);
    bool ShowMainForm() const { return FShowMainForm; }
    void SetShowMainForm(bool Value) { FShowMainForm = Value; }

    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    void WndProc(TMessage& Message);
    bool HandleMessage();  // one message; false on WM_QUIT
    void Dispatch(const MSG& Message);
    TForm* FormOf(HWND Window) const;  // the form whose window, or a control of it, this is
    void FormCreated(TForm* Form);

    HWND FHandle = nullptr;
    HICON FIcon = nullptr;
    WNDPROC FObjectInstance = nullptr;
    // COM for the thread, which accessible objects are handed out through; balanced at the end
    // only if this object began it.
    bool FComInitialized = false;
    TForm* FMainForm = nullptr;
    std::string FTitle;
    bool FTerminated = false;
    bool FShowMainForm = true;
};

extern TApplication* Application;
extern TScreen* Screen;

template <class T>
void TApplication::CreateForm(T*& Reference) {
    Reference = nullptr;
    T* form = CreateDesignedForm<T>(this);
    Reference = form;
    FormCreated(form);
}

template <class T>
void TApplication::CreateNewForm(T*& Reference) {
    Reference = nullptr;
    T* form = new T(this);
    Reference = form;
    FormCreated(form);
}
