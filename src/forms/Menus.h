// Pop-up menus: TPopupMenu holds TMenuItems and shows them at a screen point; a chosen item
// raises its OnClick. The menu has a window of its own that receives the platform's
// WM_COMMAND for its items.
#pragma once

#include <string>
#include <vector>

#include "forms/Component.h"
#include "forms/Messages.h"

class TPopupMenu;

class TMenuItem : public TComponent {
  public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;  // leaves its menu
    static const TClassInfo& ClassInfo();

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = Value; }
    TPopupMenu* Menu() const { return FMenu; }

    virtual void Click();  // raises OnClick
    bool SetParentComponent(TComponent* AParent) override;

  private:
    friend class TPopupMenu;
    std::string FCaption;
    bool FEnabled = true;
    TNotifyEvent FOnClick;
    TPopupMenu* FMenu = nullptr;
};

class TPopupMenu : public TComponent {
  public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;
    static const TClassInfo& ClassInfo();

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const;
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);

    // Pops up on a right press over a control that names this menu as its PopupMenu.
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    // The control that the menu was last popped up for.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value) { FPopupComponent = Value; }

    void Popup(int X, int Y);  // screen coordinates
    HWND WindowHandle() const { return FWindowHandle; }

  private:
    friend class TMenuItem;
    void WndProc(TMessage& Message);
    void Rebuild();

    std::vector<TMenuItem*> FItems;
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
    HWND FWindowHandle = nullptr;
    HMENU FMenu = nullptr;
    bool FChanged = true;
};
