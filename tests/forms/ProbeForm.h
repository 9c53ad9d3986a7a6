// A form and a component for the design reader's tests: every writer, event and the Loaded
// call of the recorder is written into the form's log, so that tests see what was written in
// which order.
#pragma once

#include <string>
#include <vector>

#include "forms/Forms.h"
#include "forms/Menus.h"
#include "forms/Registry.h"
#include "forms/StdCtrls.h"

class TProbeForm;

enum TRecorderFlag { rfOne, rfTwo, rfThree };
using TRecorderFlags = TSet<TRecorderFlag>;
enum TRecorderMode { rmIdle, rmBusy };

class TRecorder : public TComponent {
  public:
    explicit TRecorder(TComponent* AOwner);  // the owner must be a TProbeForm
    static const TClassInfo& ClassInfo();

    void SetAlpha(int Value) { Log("Alpha=" + std::to_string(Value)); }
    void SetSmall(BYTE Value) { Log("Small=" + std::to_string(Value)); }
    void SetBeta(bool Value) { Log(std::string("Beta=") + (Value ? "True" : "False")); }
    void SetGamma(const std::string& Value) { Log("Gamma=" + Value); }
    void SetMode(TRecorderMode Value) { Log("Mode=" + std::to_string(Value)); }
    void SetFlags(TRecorderFlags Value) { Log("Flags=" + std::to_string(Value.Bits())); }
    void SetPartner(TComponent* Value) { Log("Partner=" + Value->Name()); }
    void SetOnPing(TNotifyEvent Value) {
        FOnPing = Value;
        Log("OnPing");
    }
    void Ping() {
        if (FOnPing.Assigned()) FOnPing(this);
    }
    void Loaded() override;

  private:
    void Log(const std::string& Entry);
    TProbeForm* FForm;
    TNotifyEvent FOnPing;
};

class TProbeForm : public TForm {
  public:
    using TForm::TForm;
    static const TClassInfo& ClassInfo();

    TRecorder* Recorder1 = nullptr;
    TButton* Button1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Exit1 = nullptr;

    void ProbeShow(TObject* Sender) { Log.push_back(Sender == this ? "Show" : "Show?"); }
    void Button1Click(TObject* Sender) { Log.push_back(Sender == Button1 ? "Click" : "Click?"); }
    void Ping(TObject* Sender) { Log.push_back(Sender == Recorder1 ? "Ping" : "Ping?"); }
    void Exit1Click(TObject*) { Log.push_back("Exit"); }

    std::vector<std::string> Log;
};
