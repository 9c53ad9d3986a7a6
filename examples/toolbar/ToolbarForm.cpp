// The bar's controls and what they do.
#include "ToolbarForm.h"

namespace {

const char* SideName(TScreenSide Side) {
    switch (Side) {
        case ssLeft:
            return "Left";
        case ssTop:
            return "Top";
        case ssRight:
            return "Right";
        case ssBottom:
            return "Bottom";
        case ssOnDesktop:
            return "Desktop";
    }
    return "";
}

}  // namespace

TToolbarForm::TToolbarForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Toolbar");
    SetBorderStyle(bsNone);
    SetColor(clNavy);

    SideLabel = new TLabel(this);  // owned, and destroyed, by the form
    SideLabel->SetParent(this);
    SideLabel->Font()->SetColor(clWhite);
    QuitButton = new TButton(this);
    QuitButton->SetParent(this);
    QuitButton->SetCaption("Quit");
    QuitButton->SetBounds(100, 8, 75, 25);
    QuitButton->SetOnClick(TNotifyEvent(this, &TToolbarForm::QuitClick));

    Bar = new TSlidock(this);
    Bar->SetAutoHide(false);
    Bar->SetScreenSide(ssTop);
    Bar->SetHeight(40);
    SideChanged(Bar, ssTop);
    // Set last: the writes above would report their side to it.
    Bar->SetOnStateChanged(TStateChanged(this, &TToolbarForm::SideChanged));
}

void TToolbarForm::SideChanged(TObject*, TScreenSide Side) {
    SideLabel->SetCaption(SideName(Side));
    SideLabel->SetBounds(8, 12, SideLabel->Width(), SideLabel->Height());
    const bool row = Side == ssTop || Side == ssBottom;
    QuitButton->SetBounds(row ? 100 : 8, row ? 8 : 40, 75, 25);
}

void TToolbarForm::QuitClick(TObject*) {
    Close();  // the main form: closing it ends the program
}
