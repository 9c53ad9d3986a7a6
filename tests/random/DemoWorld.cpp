// The whole demonstration, its own main block and message loop, driven from inside that loop.
// Beyond the bar's own rules, the Monitor window must show the bar's side once it has settled.
#include <memory>
#include <string>

#include "World.h"
#include "demo/Demo.h"
#include "demo/Program.h"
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

class DemoWorld : public World {
  public:
    using World::World;
    ~DemoWorld() override { CloseOthers(); }

    WorldKind Kind() const override { return WorldKind::demo; }

    Violations Run() override {
        DemoMain(true);  // remembering: the settings file is part of what a session shakes
        running_ = false;
        Violations seen = TakeNoticed();
        for (Violation& v : randomsession::CheckSettled(Bar())) seen.push_back(std::move(v));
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
        return seen;
    }

  protected:
    void AddTargets(Scene& scene) const override {
        if (!running_ || Form1 == nullptr) return;
        for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3})
            scene.targets.push_back(Middle(button));
        if (!Shown(Form3)) return;
        for (TSpinEdit* edit :
             {Form3->SpinEdit1, Form3->SpinEdit2, Form3->SpinEdit3, Form3->SpinEdit4,
              Form3->SpinEdit5, Form3->SpinEdit6, Form3->SpinEdit7}) {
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
    bool running_ = true;
    mutable HWND window_ = nullptr;  // the bar form's window, remembered for after its end
};

}  // namespace

std::unique_ptr<World> MakeDemoWorld(simdesk::Desktop& desktop) {
    return std::make_unique<DemoWorld>(desktop);
}

}  // namespace randomsession
