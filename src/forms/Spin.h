// TSpinEdit: an edit for a whole number with up and down arrows beside its text. Its Value is
// the number its text shows (text that is not a number reads as MinValue); the value is
// brought within MinValue..MaxValue when it is set and when the edit loses the focus (a range
// with MinValue equal to MaxValue bounds nothing).
#pragma once

#include "forms/StdCtrls.h"

// The pair of arrows: a press on the upper half steps up, on the lower half down.
class TSpinButton : public TWinControl {
  public:
    explicit TSpinButton(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

    const TNotifyEvent& OnUpClick() const { return FOnUpClick; }
    void SetOnUpClick(TNotifyEvent Value) { FOnUpClick = Value; }
    const TNotifyEvent& OnDownClick() const { return FOnDownClick; }
    void SetOnDownClick(TNotifyEvent Value) { FOnDownClick = Value; }

  protected:
    void CreateParams(TCreateParams& Params) override;
    void WndProc(TMessage& Message) override;
    void PaintWindow(HDC DC) override;

  private:
    TNotifyEvent FOnUpClick;
    TNotifyEvent FOnDownClick;
};

class TSpinEdit : public TCustomEdit {
  public:
    explicit TSpinEdit(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value) { FMinValue = Value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value) { FMaxValue = Value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }
    int Value() const;
    void SetValue(int Value);
    TSpinButton* Button() const { return FButton; }

  protected:
    void CreateParams(TCreateParams& Params) override;
    void HandleCreated() override;
    void WndProc(TMessage& Message) override;
    void FocusChanged(bool Gained) override;
    void BoundsChanged() override;

  private:
    int CheckValue(int NewValue) const;
    void UpClick(TObject* Sender);
    void DownClick(TObject* Sender);
    void PlaceButton();

    int FMinValue = 0;
    int FMaxValue = 0;
    int FIncrement = 1;
    TSpinButton* FButton = nullptr;
};
