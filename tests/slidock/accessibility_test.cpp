// The bar for assistive technology: its form answers for its client area as a toolbar named by
// its caption, through the standard proxy, which still answers for its buttons; a form that
// answers for itself keeps its answer; other objects are left to the default handling.
#include <gtest/gtest.h>

#include "AccessibleReading.h"
#include "SlidockRig.h"
#include "forms/StdCtrls.h"

using slidocktest::BarRig;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

// COM on the program's thread, as the class library's application begins it; made after the
// rig's desktop, the program's whole world.
struct ComOnThread {
    ComOnThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComOnThread() { CoUninitialize(); }
    ComOnThread(const ComOnThread&) = delete;
    ComOnThread& operator=(const ComOnThread&) = delete;
};

// The object a reference carries, taken and released: whether the reference was one.
bool TakeReference(LRESULT reference) {
    IAccessible* object = nullptr;
    if (FAILED(ObjectFromLresult(reference, IID_IAccessible, 0, reinterpret_cast<void**>(&object))))
        return false;
    object->Release();
    return true;
}

TEST(AccessibleBar, TheFormIsAToolbarNamedByItsCaptionAndItsButtonsArePushButtons) {
    RigOptions options = OnSide(ssRight);
    TButton* button = nullptr;
    options.beforeBar = [&button](TForm& form) {
        form.SetCaption("Tools");
        button = new TButton(&form);
        button->SetParent(&form);
        button->SetCaption("&Print");
    };
    BarRig rig(options);
    const ComOnThread com;
    EXPECT_EQ(ReadAccessible(rig.window()), (AccessibleReading{ROLE_SYSTEM_TOOLBAR, "Tools"}));
    rig.show();
    EXPECT_EQ(ReadAccessible(rig.window()), (AccessibleReading{ROLE_SYSTEM_TOOLBAR, "Tools"}));
    EXPECT_EQ(ReadAccessible(button->Handle()),
              (AccessibleReading{ROLE_SYSTEM_PUSHBUTTON, "Print"}));
}

// 64-bit Windows hands the identifier over unextended, 32-bit Windows as the LONG it is.
TEST(AccessibleBar, OnlyTheClientAreaIsAnsweredInEitherFormOfItsIdentifier) {
    BarRig rig(OnSide(ssRight));
    const ComOnThread com;
    const LPARAM unextended = static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT));
    const LPARAM extended = static_cast<LPARAM>(OBJID_CLIENT);
    for (const LPARAM client : {unextended, extended}) {
        const LRESULT reference = SendMessageA(rig.window(), WM_GETOBJECT, 0, client);
        EXPECT_GT(reference, 0) << client;
        EXPECT_TRUE(TakeReference(reference)) << client;
    }
    EXPECT_EQ(SendMessageA(rig.window(), WM_GETOBJECT, 0, OBJID_WINDOW), 0);
}

// The form's own window procedure, which the component's comes after: it answers for the
// client area with the standard proxy of another window.
struct OwnAnswer : TObject {
    WNDPROC previous = nullptr;
    WNDPROC instance = nullptr;
    HWND window = nullptr;
    HWND stand = nullptr;

    void Install(TForm& form) {
        window = form.Handle();
        instance = MakeObjectInstance(TWndMethod(this, &OwnAnswer::Handle));
        previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(instance)));
    }
    ~OwnAnswer() override { FreeObjectInstance(instance); }

    void Handle(TMessage& message) {
        message.Result =
            CallWindowProcA(previous, window, message.Msg, message.WParam, message.LParam);
        if (message.Msg != WM_GETOBJECT) return;
        IAccessible* object = nullptr;
        CreateStdAccessibleObject(stand, OBJID_CLIENT, IID_IAccessible,
                                  reinterpret_cast<void**>(&object));
        message.Result = LresultFromObject(IID_IAccessible, message.WParam, object);
        object->Release();
    }
};

TEST(AccessibleBar, AFormThatAnswersForItselfKeepsItsAnswer) {
    OwnAnswer answer;  // outlives the form, which the component unhooks as it goes
    RigOptions options = OnSide(ssRight);
    options.beforeBar = [&answer](TForm& form) {
        auto* button = new TButton(&form);
        button->SetParent(&form);
        button->SetCaption("Mine");
        answer.stand = button->Handle();
        answer.Install(form);
    };
    BarRig rig(options);
    const ComOnThread com;
    EXPECT_EQ(ReadAccessible(rig.window()), (AccessibleReading{ROLE_SYSTEM_PUSHBUTTON, "Mine"}));
}

TEST(AccessibleBarWithoutCom, IsReadAsThePlainClientAreaOfTheProxy) {
    BarRig rig(OnSide(ssRight));
    rig.form->SetCaption("Bar");
    EXPECT_EQ(ReadAccessible(rig.window()), (AccessibleReading{ROLE_SYSTEM_CLIENT, "Bar"}));
}

}  // namespace
