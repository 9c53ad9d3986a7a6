// The application: its forms, the main form, its taskbar button, the message loop and the
// order in which everything goes at the end.
#include "FormsTest.h"
#include "ProbeForm.h"
#include "forms/DesignReader.h"

namespace {

constexpr const char* kSmallProbe = R"(object Probe: TProbeForm
  Left = 10
  Top = 10
  Width = 200
  Height = 100
  Scaled = False
  object Button1: TButton
    Left = 8
    Top = 8
  end
end
)";

// Hides the application's window when the form shows, as a program without a taskbar button
// does.
class THider : public TObject {
  public:
    void Show(TObject*) { ShowWindow(Application->Handle(), SW_HIDE); }
};

// Plays a list of steps, one each time the message loop has nothing to do.
class TStepper : public simdesk::Driver {
  public:
    std::vector<std::function<void()>> Steps;
    bool feed(simdesk::Desktop&) override {
        if (Next >= Steps.size()) return false;
        Steps[Next++]();
        return true;
    }
    size_t Next = 0;
};

class ApplicationTest : public FormsTest {
  protected:
    void SetUp() override { RegisterDesign("Probe.dfm", kSmallProbe); }
};

TEST_F(ApplicationTest, TheFirstFormCreatedIsTheMainFormAndHasItsWindowAtOnce) {
    TProbeForm* first = nullptr;
    TProbeForm* second = nullptr;
    application.CreateForm(first);
    application.CreateForm(second);
    EXPECT_EQ(application.MainForm(), first);
    EXPECT_TRUE(first->HandleAllocated());
    EXPECT_FALSE(second->HandleAllocated());
    EXPECT_EQ(first->Owner(), &application);
    EXPECT_FALSE(first->Visible());
}

TEST_F(ApplicationTest, RunShowsTheMainFormWithTheTaskbarButtonAndClosingItEndsTheLoop) {
    TProbeForm* probe = nullptr;
    TProbeForm* other = nullptr;
    application.CreateForm(probe);
    application.CreateForm(other);
    TStepper stepper;
    std::vector<HWND> buttonsWhileRunning;
    stepper.Steps = {
        [&] {
            buttonsWhileRunning = desktop.taskbarButtons();
            other->Show();
            PostMessageA(other->Handle(), WM_CLOSE, 0, 0);  // another form only hides
        },
        [&] {
            EXPECT_FALSE(other->Visible());
            PostMessageA(probe->Handle(), WM_CLOSE, 0, 0);
        },
    };
    desktop.setDriver(&stepper);
    application.Run();
    desktop.setDriver(nullptr);
    EXPECT_EQ(stepper.Next, 2u);
    EXPECT_TRUE(application.Terminated());
    EXPECT_TRUE(probe->Visible());
    EXPECT_EQ(buttonsWhileRunning, (std::vector<HWND>{application.Handle()}));
}

TEST_F(ApplicationTest, AFormThatHidesTheApplicationsWindowLeavesNoTaskbarButton) {
    TProbeForm* probe = nullptr;
    application.CreateForm(probe);
    THider hider;
    probe->SetOnShow(TNotifyEvent(&hider, &THider::Show));
    TStepper stepper;
    std::vector<HWND> buttons{nullptr};
    stepper.Steps = {[&] {
        buttons = desktop.taskbarButtons();
        probe->Close();
    }};
    desktop.setDriver(&stepper);
    application.Run();
    desktop.setDriver(nullptr);
    EXPECT_TRUE(buttons.empty());
    EXPECT_TRUE(desktop.info(probe->Handle())->visible);
}

// A form built in code, with no stored design and no class information of its own.
class TCodeForm : public TForm {
  public:
    explicit TCodeForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("Code");
        Button = new TButton(this);
        Button->SetParent(this);
        Button->SetCaption("Close me");
        Button->SetOnClick(TNotifyEvent(this, &TCodeForm::ButtonClick));
    }
    void ButtonClick(TObject*) { Close(); }
    TButton* Button;
};

TEST_F(ApplicationTest, AFormBuiltInCodeIsTheMainFormAndClosingItEndsTheProgram) {
    TCodeForm* form = nullptr;
    application.CreateNewForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(application.MainForm(), form);
    EXPECT_EQ(form->Owner(), &application);
    EXPECT_TRUE(form->HandleAllocated());
    TStepper stepper;
    stepper.Steps = {[&] {
        const POINT middle = MiddleOf(desktop, form->Button->Handle());
        desktop.click(middle.x, middle.y);
    }};
    desktop.setDriver(&stepper);
    application.Run();
    desktop.setDriver(nullptr);
    EXPECT_EQ(stepper.Next, 1u);
    EXPECT_TRUE(application.Terminated());
}

TEST_F(ApplicationTest, CreateFormOnAClassWithoutADesignPointsToCreateNewForm) {
    TCodeForm* form = nullptr;
    try {
        application.CreateForm(form);
        FAIL() << "a form without a stored design was created from one";
    } catch (const EDesignError& error) {
        EXPECT_NE(std::string(error.what()).find("CreateNewForm"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
}

// Watches a form's window procedure, as a component that subclasses its owner does, and logs
// when it is destroyed.
class TWatch : public TComponent {
  public:
    TWatch(TForm* AForm, std::string ALabel, std::vector<std::string>& ALog)
        : TComponent(AForm), FLabel(std::move(ALabel)), FLog(ALog) {
        FWindow = AForm->Handle();
        FInstance = MakeObjectInstance(TWndMethod(this, &TWatch::WndProc));
        FPrevious = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FInstance)));
    }
    ~TWatch() override {
        FLog.push_back(FLabel + " watch destroyed" + (Owner() == nullptr ? ", no owner" : "") +
                       (IsWindow(FWindow) ? ", window alive" : ", window gone"));
        FreeObjectInstance(FInstance);
    }
    void WndProc(TMessage& Message) {
        if (Message.Msg == WM_DESTROY) FLog.push_back(FLabel + " WM_DESTROY");
        Message.Result =
            CallWindowProcA(FPrevious, FWindow, Message.Msg, Message.WParam, Message.LParam);
    }

  private:
    std::string FLabel;
    std::vector<std::string>& FLog;
    HWND FWindow = nullptr;
    WNDPROC FInstance = nullptr;
    WNDPROC FPrevious = nullptr;
};

TEST(ApplicationEndTest, FormsGoLastFirstEachWindowBeforeItsComponents) {
    simdesk::Desktop desktop;
    RegisterDesign("Probe.dfm", kSmallProbe);
    std::vector<std::string> log;
    int instancesBefore = ObjectInstancesInUse();
    auto application = std::make_unique<TApplication>();
    EXPECT_EQ(Application, application.get());
    TProbeForm* first = nullptr;
    TProbeForm* second = nullptr;
    application->CreateForm(first);
    application->CreateForm(second);
    new TWatch(first, "first", log);
    new TWatch(second, "second", log);
    log.push_back("---");
    HWND firstWindow = first->Handle();
    application.reset();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "---", "second WM_DESTROY", "second watch destroyed, no owner, window gone",
                       "first WM_DESTROY", "first watch destroyed, no owner, window gone"}));
    EXPECT_FALSE(IsWindow(firstWindow));
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(Screen, nullptr);
    EXPECT_EQ(ObjectInstancesInUse(), instancesBefore);
    const std::vector<simdesk::WindowInfo> left = desktop.topLevelWindows();
    EXPECT_TRUE(std::all_of(left.begin(), left.end(),
                            [](const simdesk::WindowInfo& w) { return w.otherProgram; }));
}

// Logs each activation of the form it watches, and whether `Other` was still whole then.
class TActivationWatch : public TComponent {
  public:
    TActivationWatch(TForm* AForm, TForm* AOther, std::vector<std::string>& ALog)
        : TComponent(AForm), FWindow(AForm->Handle()), FOther(AOther), FLog(ALog) {
        FInstance = MakeObjectInstance(TWndMethod(this, &TActivationWatch::WndProc));
        FPrevious = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FInstance)));
    }
    ~TActivationWatch() override { FreeObjectInstance(FInstance); }
    void WndProc(TMessage& Message) {
        if (Message.Msg == WM_ACTIVATE && LOWORD(Message.WParam) != WA_INACTIVE)
            FLog.push_back(dynamic_cast<TCodeForm*>(FOther) != nullptr ? "activated, other whole"
                                                                       : "activated, other gone");
        Message.Result =
            CallWindowProcA(FPrevious, FWindow, Message.Msg, Message.WParam, Message.LParam);
    }

  private:
    HWND FWindow;
    TForm* FOther;
    std::vector<std::string>& FLog;
    WNDPROC FInstance = nullptr;
    WNDPROC FPrevious = nullptr;
};

// The active form's window goes while the program ends, and the window manager activates
// another form, whose handlers may reach the first one (as the bar writes the Monitor
// window's labels): the first must still be whole then.
TEST(ApplicationEndTest, AFormIsWholeWhileItsWindowGoes) {
    simdesk::Desktop desktop;
    std::vector<std::string> log;
    {
        TApplication application;
        TCodeForm* first = nullptr;
        TCodeForm* second = nullptr;
        application.CreateNewForm(first);
        application.CreateNewForm(second);
        first->Show();
        second->Show();
        ASSERT_EQ(desktop.activeWindow(), second->Handle());
        new TActivationWatch(first, second, log);
    }
    EXPECT_EQ(log, std::vector<std::string>{"activated, other whole"});
}

TEST(ApplicationEndTest, OnlyOneApplicationAtATime) {
    simdesk::Desktop desktop;
    TApplication application;
    EXPECT_THROW(TApplication second, std::logic_error);
    EXPECT_EQ(Application, &application);
    EXPECT_NE(Screen, nullptr);
    EXPECT_EQ(Screen->Width(), desktop.width());
}

// COM, through which accessible objects reach assistive technology, is on the thread for the
// application's life: begun with it, ended with it.
TEST(ApplicationEndTest, ComIsOnTheThreadWhileTheApplicationLives) {
    simdesk::Desktop desktop;
    {
        TApplication application;
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);  // already on
        CoUninitialize();
    }
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    CoUninitialize();
}

// The program's "MAINICON" marks its windows (the taskbar's and Alt+Tab's picture); a
// program without one shows the system's application icon, never none.
TEST(ApplicationIconTest, TheProgramsIconOrTheSystemsMarksTheApplicationAndTheForms) {
    for (bool programHasIcon : {true, false}) {
        SCOPED_TRACE(programHasIcon ? "with MAINICON" : "without");
        simdesk::Desktop desktop;
        RegisterDesign("Probe.dfm", kSmallProbe);
        HICON expected = programHasIcon ? desktop.addProgramIcon("MainIcon")
                                        : LoadIconA(nullptr, IDI_APPLICATION);
        ASSERT_NE(expected, nullptr);
        TApplication application;
        TProbeForm* form = nullptr;
        application.CreateForm(form);
        EXPECT_EQ(application.Icon(), expected);
        EXPECT_EQ(desktop.info(application.Handle())->classIcon, expected);
        EXPECT_EQ(desktop.info(form->Handle())->classIcon, expected);
    }
}

}  // namespace
