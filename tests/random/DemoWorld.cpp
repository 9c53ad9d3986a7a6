// The whole demonstration, its own main block and message loop, driven from inside that loop.
// Beyond the bar's own rules, the Monitor window must show the bar's side once it has settled;
// by default no settings file is ever written; asked to remember, the file holds the whole of
// the bar's settings after each settling and at the end, and restores them on a new bar.
#include <filesystem>
#include <memory>
#include <string>

#include "World.h"
#include "demo/BarSettings.h"
#include "demo/Demo.h"
#include "demo/Program.h"
#include "demo/SettingsFile.h"
#include "demo/UMon.h"
#include "demo/UOption.h"

namespace randomsession {

namespace {

const char* SideText(TScreenSide side) {
    static const char* const texts[] = {"Left", "Top", "Right", "Buttom", "Desktop"};
    return side <= ssOnDesktop ? texts[side] : "?";
}

POINT Middle(TWinControl* control) {
    const RECT r = simdesk::Desktop::current().info(control->Handle()).value().rect;
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool Shown(TForm* form) {
    return form != nullptr && form->HandleAllocated() &&
           simdesk::Desktop::current().info(form->Handle()).value().visible;
}

void Close(TForm* form) {
    if (form != nullptr && form->HandleAllocated()) PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
}

bool Whole(const TBarSettings& s) {
    return s.AutoHide && s.CloseSpeed && s.Delta && s.Height && s.HeightOnDesktop && s.Moveable &&
           s.OpenDelay && s.OpenSpeed && s.ScreenSide && s.Width && s.WidthOnDesktop && s.RevealKey;
}

std::string Text(const std::optional<TBarSettings>& s) {
    if (!s) return "no file";
    std::string text = FormatBarSettings(*s);
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return "\"" + text + "\"";
}

class DemoWorld : public World {
  public:
    DemoWorld(simdesk::Desktop& screen, bool remember) : World(screen), remember_(remember) {}
    ~DemoWorld() override { CloseOthers(); }

    WorldKind Kind() const override { return remember_ ? WorldKind::remembering : WorldKind::demo; }

    Violations Run() override {
        DemoMain(remember_);
        running_ = false;
        Violations seen = TakeNoticed();
        for (Violation& v : randomsession::CheckSettled(Bar())) seen.push_back(std::move(v));
        CheckFileAtEnd(seen);
        return seen;
    }

    void End() override {
        if (Form1 != nullptr) {
            Close(Form1);
        } else {
            PostQuitMessage(0);
        }
    }

    bool Perform(const Action& x) override {
        switch (x.verb) {
            case Verb::closeMonitor:
                Close(Form2);
                return true;
            case Verb::closeOptions:
                Close(Form3);
                return true;
            case Verb::closeBar:
                Close(Form1);
                return true;
            case Verb::destroyBar:
            case Verb::write:
                return true;  // not something this program does
            default:
                return World::Perform(x);
        }
    }

    Subject Bar() const override {
        if (!running_ || Form1 == nullptr || !Form1->HandleAllocated())
            return Subject{&desktop, nullptr, nullptr, window_};
        window_ = Form1->Handle();
        if (remember_ && Form3 != nullptr) {
            if (!startValues_) startValues_ = Remembered();
            lastSeen_ = Remembered();
        }
        return Subject{&desktop, Form1->Slidock1, window_, window_, FullScreenOpen()};
    }

    Violations CheckSettled() const override {
        Violations seen = World::CheckSettled();
        if (Form1 != nullptr && Form2 != nullptr) {
            const std::string shown = Form2->Label2->Caption();
            const char* side = SideText(Form1->Slidock1->ScreenSide());
            if (shown != side)
                seen.push_back({"Monitor shows another side", shown + " for " + side});
        }
        CheckFile(seen);
        return seen;
    }

  protected:
    void AddTargets(Scene& scene) const override {
        if (!running_ || Form1 == nullptr) return;
        for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3})
            scene.targets.push_back(Middle(button));
        if (!Shown(Form3)) return;
        for (TCustomEdit* edit : std::initializer_list<TCustomEdit*>{
                 Form3->SpinEdit1, Form3->SpinEdit2, Form3->SpinEdit3, Form3->SpinEdit4,
                 Form3->SpinEdit5, Form3->SpinEdit6, Form3->SpinEdit7, Form3->SpinEdit8,
                 Form3->Edit1}) {
            scene.targets.push_back(Middle(edit));
            scene.fields.push_back(Middle(edit));
        }
        for (TWinControl* control : {static_cast<TWinControl*>(Form3->CheckBox1),
                                     static_cast<TWinControl*>(Form3->CheckBox2),
                                     static_cast<TWinControl*>(Form3->Button1)})
            scene.targets.push_back(Middle(control));
        scene.commit = Middle(Form3->Button1);
    }

  private:
    // The bar's values as the program remembers them: auto-hide as the Options box holds the
    // user's choice, since the bar gives it up by itself where another window hides; and the
    // program's reveal key.
    static TBarSettings Remembered() {
        TBarSettings settings = SettingsOf(*Form1->Slidock1);
        settings.AutoHide = Form3->CheckBox1->Checked();
        settings.RevealKey = Form1->RevealKey();
        return settings;
    }

    // Any file at all in the application data folder, when nothing is to be remembered.
    bool AnyFileWritten() const {
        std::error_code error;
        const std::filesystem::path folder = desktop.appDataFolder();
        if (!std::filesystem::exists(folder, error)) return false;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
            if (entry.is_regular_file()) return true;
        return false;
    }

    void CheckFile(Violations& seen) const {
        if (!remember_) {
            if (AnyFileWritten()) seen.push_back({"settings written unasked", ""});
            return;
        }
        if (Form1 == nullptr || Form3 == nullptr) return;
        // No file yet: nothing has changed since the run began.
        std::optional<TBarSettings> held = TSettingsFile::UserFile().Read();
        if (!held) held = startValues_;
        const TBarSettings now = Remembered();
        if (!held || !Whole(*held) || *held != now)
            seen.push_back({"settings file", Text(held) + " for " + Text(now)});
    }

    // At the end the file holds the values last seen while the program ran (the step that
    // ends it, such as a click on "Exit", changes nothing else), and a new bar given them holds
    // them too.
    void CheckFileAtEnd(Violations& seen) const {
        if (!remember_) {
            if (AnyFileWritten()) seen.push_back({"settings written unasked", "at the end"});
            return;
        }
        const std::optional<TBarSettings> held = TSettingsFile::UserFile().Read();
        if (!held || !Whole(*held) || (lastSeen_ && *held != *lastSeen_)) {
            seen.push_back({"settings file at the end", Text(held) + " for " + Text(lastSeen_)});
            return;
        }
        TForm form(nullptr);
        auto* bar = new TSlidock(&form);
        ApplySettings(*held, *bar);
        TBarSettings barsOwn = *held;
        barsOwn.RevealKey.reset();  // the program's
        if (SettingsOf(*bar) != barsOwn)
            seen.push_back(
                {"settings not restored", Text(SettingsOf(*bar)) + " from " + Text(held)});
    }

    bool remember_;
    mutable std::optional<TBarSettings> startValues_;  // as the program first went idle
    mutable std::optional<TBarSettings> lastSeen_;     // at the latest turn of the session
    bool running_ = true;
    mutable HWND window_ = nullptr;  // the bar form's window, remembered for after its end
};

}  // namespace

std::unique_ptr<World> MakeDemoWorld(simdesk::Desktop& desktop, bool remember) {
    return std::make_unique<DemoWorld>(desktop, remember);
}

}  // namespace randomsession
