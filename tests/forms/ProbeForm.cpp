// A form and a component for the design reader's tests.
#include "ProbeForm.h"

TRecorder::TRecorder(TComponent* AOwner) : TComponent(AOwner), FForm(As<TProbeForm>(AOwner)) {}

const TClassInfo& TRecorder::ClassInfo() {
    static const TClassInfo info(
        TClassBuilder<TRecorder>("TRecorder", TComponent::ClassInfo())
            .Integer("Alpha", &TRecorder::SetAlpha)
            .Integer("Small", &TRecorder::SetSmall)
            .Boolean("Beta", &TRecorder::SetBeta)
            .String("Gamma", &TRecorder::SetGamma)
            .Enumeration("Mode", &TRecorder::SetMode, {{"rmIdle", rmIdle}, {"rmBusy", rmBusy}})
            .Set("Flags", &TRecorder::SetFlags,
                 {{"rfOne", rfOne}, {"rfTwo", rfTwo}, {"rfThree", rfThree}})
            .Reference("Partner", &TRecorder::SetPartner)
            .Event("OnPing", &TRecorder::SetOnPing));
    return info;
}

void TRecorder::Loaded() {
    TComponent::Loaded();
    Log("Loaded");
}

void TRecorder::Log(const std::string& Entry) {
    if (FForm != nullptr) FForm->Log.push_back(Entry);
}

const TClassInfo& TProbeForm::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TProbeForm>("TProbeForm", TForm::ClassInfo())
                                     .Design("Probe.dfm")
                                     .Field("Recorder1", &TProbeForm::Recorder1)
                                     .Field("Button1", &TProbeForm::Button1)
                                     .Field("GroupBox1", &TProbeForm::GroupBox1)
                                     .Field("Label1", &TProbeForm::Label1)
                                     .Field("PopupMenu1", &TProbeForm::PopupMenu1)
                                     .Field("Exit1", &TProbeForm::Exit1)
                                     .Method("ProbeShow", &TProbeForm::ProbeShow)
                                     .Method("Button1Click", &TProbeForm::Button1Click)
                                     .Method("Ping", &TProbeForm::Ping)
                                     .Method("Exit1Click", &TProbeForm::Exit1Click));
    return info;
}
