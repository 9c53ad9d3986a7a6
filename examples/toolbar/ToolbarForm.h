// A bar of one's own, built in code: a form with a TSlidock on the top edge, a label that
// names the side it is on and a button that ends the program.
#pragma once

#include "forms/StdCtrls.h"
#include "slidock/Slidock.h"

class TToolbarForm : public TForm {
  public:
    explicit TToolbarForm(TComponent* AOwner);

    // Lays the controls out for the side: in a row on the top and bottom edges, in a column
    // on the others.
    void SideChanged(TObject* Sender, TScreenSide Side);
    void QuitClick(TObject* Sender);

    TSlidock* Bar;
    TLabel* SideLabel;
    TButton* QuitButton;
};
