// Pop-up menus: the platform menu is built from the items when they have changed, shown with
// TrackPopupMenu on the menu's own window, and the item chosen comes back as WM_COMMAND with
// the item's place (from 1) as its command number.
#include "forms/Menus.h"

#include <algorithm>
#include <stdexcept>

#include "forms/Registry.h"

// ---- TMenuItem ----

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    if (FMenu != nullptr) FMenu->Remove(this);
}

const TClassInfo& TMenuItem::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TMenuItem>("TMenuItem", TComponent::ClassInfo())
                                     .String("Caption", &TMenuItem::SetCaption)
                                     .Boolean("Enabled", &TMenuItem::SetEnabled)
                                     .Event("OnClick", &TMenuItem::SetOnClick));
    return info;
}

void TMenuItem::SetCaption(const std::string& Value) {
    FCaption = Value;
    if (FMenu != nullptr) FMenu->FChanged = true;
}

void TMenuItem::SetEnabled(bool Value) {
    FEnabled = Value;
    if (FMenu != nullptr) FMenu->FChanged = true;
}

void TMenuItem::Click() {
    if (FEnabled && FOnClick.Assigned() && !ComponentState().Contains(csDestroying)) {
        FOnClick(this);
    }
}

bool TMenuItem::SetParentComponent(TComponent* AParent) {
    auto* menu = dynamic_cast<TPopupMenu*>(AParent);
    if (menu == nullptr) return false;
    menu->Add(this);
    return true;
}

// ---- TPopupMenu ----

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {
    FWindowHandle = AllocateHWnd(TWndMethod(this, &TPopupMenu::WndProc));
}

TPopupMenu::~TPopupMenu() {
    for (TMenuItem* item : FItems) item->FMenu = nullptr;
    FItems.clear();
    if (FMenu != nullptr) DestroyMenu(FMenu);
    DeallocateHWnd(FWindowHandle);
}

const TClassInfo& TPopupMenu::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TPopupMenu>("TPopupMenu", TComponent::ClassInfo())
                                     .Boolean("AutoPopup", &TPopupMenu::SetAutoPopup));
    return info;
}

TMenuItem* TPopupMenu::Items(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    }
    return FItems[static_cast<size_t>(Index)];
}

void TPopupMenu::Add(TMenuItem* Item) {
    if (Item->FMenu != nullptr) Item->FMenu->Remove(Item);
    FItems.push_back(Item);
    Item->FMenu = this;
    FChanged = true;
}

void TPopupMenu::Remove(TMenuItem* Item) {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end()) return;
    FItems.erase(it);
    Item->FMenu = nullptr;
    FChanged = true;
}

void TPopupMenu::Rebuild() {
    if (FMenu != nullptr) DestroyMenu(FMenu);
    FMenu = CreatePopupMenu();
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TMenuItem* item = FItems[i];
        if (item->Caption() == "-") {
            AppendMenuA(FMenu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        auto flags = static_cast<UINT>(item->Enabled() ? MF_STRING : MF_STRING | MF_GRAYED);
        AppendMenuA(FMenu, flags, i + 1, item->Caption().c_str());
    }
    FChanged = false;
}

void TPopupMenu::Popup(int X, int Y) {
    if (FChanged || FMenu == nullptr) Rebuild();
    TrackPopupMenu(FMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, X, Y, 0, FWindowHandle, nullptr);
}

void TPopupMenu::WndProc(TMessage& Message) {
    if (Message.Msg == WM_COMMAND && HIWORD(Message.WParam) == 0 && Message.LParam == 0) {
        size_t command = LOWORD(Message.WParam);
        if (command >= 1 && command <= FItems.size()) FItems[command - 1]->Click();
        Message.Result = 0;
        return;
    }
    Message.Result = DefWindowProcA(FWindowHandle, Message.Msg, Message.WParam, Message.LParam);
}
