// A bare bar: a borderless form with a TSlidock, shown once and then driven by the session,
// which also writes the component's properties, frees the component alone, or frees the form.
// The form's handlers belong to a witness that outlives it, so that a paint or an event that
// the component raises while the form is being destroyed, or after it was freed, is caught.
#include <functional>
#include <memory>

#include "World.h"
#include "forms/StdCtrls.h"

namespace randomsession {

namespace {

// The bar form's handlers, kept apart from the form so that they can outlive it.
class Witness : public TObject {
  public:
    explicit Witness(std::function<void(Violation)> notice) : notice_(std::move(notice)) {}
    bool formDying = false;
    bool barGone = false;
    void Paint(TObject* Sender) {
        if (Sender == nullptr) Check("its paint");
    }
    void Opened(TObject*) { Check("OnOpened"); }
    void Closed(TObject*) { Check("OnClosed"); }
    void StateChanged(TObject*, TScreenSide) { Check("OnStateChanged"); }

  private:
    void Check(const char* what) {
        if (formDying) notice_({"acts while its form is destroyed", what});
        if (barGone) notice_({"acts after it is freed", what});
    }
    std::function<void(Violation)> notice_;
};

class TBarForm : public TForm {
  public:
    explicit TBarForm(Witness& witness) : TForm(nullptr), witness_(witness) {}
    ~TBarForm() override { witness_.formDying = true; }

  private:
    Witness& witness_;
};

class BarWorld : public World {
  public:
    explicit BarWorld(simdesk::Desktop& screen)
        : World(screen), witness_([this](Violation v) { Notice(std::move(v)); }) {
        form_ = std::make_unique<TBarForm>(witness_);
        form_->SetBorderStyle(bsNone);
        form_->SetOnPaint(TNotifyEvent(&witness_, &Witness::Paint));
        // A control with a window and one without: a press on either starts no drag, and a
        // release over either ends one.
        label_ = new TLabel(form_.get());
        label_->SetParent(form_.get());
        label_->SetAutoSize(false);
        label_->SetCaption("Label");
        label_->SetBounds(2, 2, 40, 30);
        button_ = new TButton(form_.get());
        button_->SetParent(form_.get());
        button_->SetCaption("Button");
        button_->SetBounds(2, 40, 40, 25);
        bar_ = new TSlidock(form_.get());
        bar_->SetOnOpened(TNotifyEvent(&witness_, &Witness::Opened));
        bar_->SetOnClosed(TNotifyEvent(&witness_, &Witness::Closed));
        bar_->SetOnStateChanged(TStateChanged(&witness_, &Witness::StateChanged));
        window_ = form_->Handle();
    }
    ~BarWorld() override { CloseOthers(); }

    WorldKind Kind() const override { return WorldKind::bar; }

    Violations Run() override {
        form_->Show();
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        FreeForm();
        Violations seen = TakeNoticed();
        for (Violation& v : randomsession::CheckSettled(Bar())) seen.push_back(std::move(v));
        return seen;
    }

    void End() override { PostQuitMessage(0); }

    bool Perform(const Action& x) override {
        switch (x.verb) {
            case Verb::closeBar:
                FreeForm();
                return true;
            case Verb::destroyBar:
                if (bar_ != nullptr) {
                    delete bar_;
                    bar_ = nullptr;
                    witness_.barGone = true;
                }
                return true;
            case Verb::write:
                if (bar_ != nullptr) Write(static_cast<Prop>(x.a), x.b);
                return true;
            default:
                return World::Perform(x);
        }
    }

    Subject Bar() const override {
        return Subject{&desktop, bar_, form_ ? window_ : nullptr, window_, FullScreenOpen()};
    }

  protected:
    void AddTargets(Scene& scene) const override {
        if (!form_) return;
        const RECT client = desktop.info(window_).value().clientRect;
        scene.targets.push_back(POINT{client.left + label_->Left() + label_->Width() / 2,
                                      client.top + label_->Top() + label_->Height() / 2});
        const RECT button = desktop.info(button_->Handle()).value().rect;
        scene.targets.push_back(
            POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    }

  private:
    void FreeForm() {
        if (!form_) return;
        form_.reset();  // frees the component too
        bar_ = nullptr;
        witness_.formDying = false;
        witness_.barGone = true;
    }

    void Write(Prop property, int value) {
        const auto word = static_cast<uint16_t>(value);
        const auto byte = static_cast<uint8_t>(value);
        switch (property) {
            case Prop::autoHide:
                bar_->SetAutoHide(value != 0);
                break;
            case Prop::closeSpeed:
                bar_->SetCloseSpeed(byte);
                break;
            case Prop::delta:
                bar_->SetDelta(byte);
                break;
            case Prop::height:
                bar_->SetHeight(word);
                break;
            case Prop::heightOnDesktop:
                bar_->SetHeightOnDesktop(word);
                break;
            case Prop::moveable:
                bar_->SetMoveable(value != 0);
                break;
            case Prop::openSpeed:
                bar_->SetOpenSpeed(byte);
                break;
            case Prop::screenSide:
                bar_->SetScreenSide(static_cast<TScreenSide>(value));
                break;
            case Prop::width:
                bar_->SetWidth(word);
                break;
            case Prop::widthOnDesktop:
                bar_->SetWidthOnDesktop(word);
                break;
        }
    }

    Witness witness_;
    std::unique_ptr<TBarForm> form_;
    TLabel* label_ = nullptr;  // owned by the form, as are the button and the component
    TButton* button_ = nullptr;
    TSlidock* bar_ = nullptr;
    HWND window_ = nullptr;
};

}  // namespace

std::unique_ptr<World> MakeBarWorld(simdesk::Desktop& desktop) {
    return std::make_unique<BarWorld>(desktop);
}

}  // namespace randomsession
