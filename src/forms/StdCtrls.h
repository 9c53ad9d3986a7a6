// The standard controls: push button, check box and group box (the platform's BUTTON class),
// a single-line edit (EDIT) and the label, which has no window and is painted by its parent.
#pragma once

#include <string>

#include "forms/Controls.h"

// A form's Default button is clicked by Return (unless another button has the focus, which
// Return then clicks), its Cancel button by Escape, wherever the focus is in the form.
class TButton : public TWinControl {
  public:
    explicit TButton(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }

  protected:
    void CreateParams(TCreateParams& Params) override;
    void CommandNotify(WORD Code) override;

  private:
    bool FDefault = false;
    bool FCancel = false;
};

// OnClick is raised on every change of Checked, by the user or by SetChecked.
class TCheckBox : public TWinControl {
  public:
    explicit TCheckBox(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

  protected:
    void CreateParams(TCreateParams& Params) override;
    void HandleCreated() override;
    void CommandNotify(WORD Code) override;

  private:
    bool FChecked = false;
};

class TGroupBox : public TWinControl {
  public:
    explicit TGroupBox(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

  protected:
    void CreateParams(TCreateParams& Params) override;
    void WndProc(TMessage& Message) override;
};

class TCustomEdit : public TWinControl {
  public:
    explicit TCustomEdit(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

  protected:
    void CreateParams(TCreateParams& Params) override;
};

class TEdit : public TCustomEdit {
  public:
    using TCustomEdit::TCustomEdit;
    static const TClassInfo& ClassInfo();
};

// Sizes itself to its text (AutoSize) once its design is loaded and whenever its text or
// font changes.
class TLabel : public TGraphicControl {
  public:
    explicit TLabel(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    void Paint(TCanvas& ParentCanvas) override;
    void Loaded() override;

  protected:
    void TextChanged() override;
    void FontChanged() override;

  private:
    void AdjustBounds();

    bool FAutoSize = true;
    bool FTransparent = false;
};
