// What assistive technology reads of a window here: the standard proxy's role and name by the
// window's class, style and text, a window's own answer to WM_GETOBJECT in its place, and the
// references that carry such an answer to the client.
#include <stdexcept>

#include "AccessibleReading.h"
#include "DesktopFixture.h"

namespace simdesk_test {
namespace {

class AccessibilityTest : public DesktopTest {
  protected:
    AccessibilityTest() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~AccessibilityTest() override { CoUninitialize(); }

    HWND control(const char* className, const char* text, DWORD style) {
        return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 80, 24,
                               parent, nullptr, nullptr, nullptr);
    }

    // The standard proxy of another window as this one's answer.
    void answerWith(Recorder& recorder, HWND stand) {
        recorder.answer = [stand](HWND, UINT message, WPARAM wParam,
                                  LPARAM lParam) -> std::optional<LRESULT> {
            if (message != WM_GETOBJECT || static_cast<LONG>(lParam) != OBJID_CLIENT)
                return std::nullopt;
            IAccessible* object = nullptr;
            CreateStdAccessibleObject(stand, OBJID_CLIENT, IID_IAccessible,
                                      reinterpret_cast<void**>(&object));
            const LRESULT reference = LresultFromObject(IID_IAccessible, wParam, object);
            object->Release();
            return reference > 0 ? std::optional<LRESULT>(reference) : std::nullopt;
        };
    }

    Recorder parentRecord;
    HWND parent = topLevel(parentRecord, {100, 100, 400, 300}, WS_POPUP | WS_VISIBLE, 0, "Bar");
};

TEST_F(AccessibilityTest, TheProxyGivesTheRoleOfTheClassAndTheTextWithoutMnemonicMarks) {
    const struct {
        const char* className;
        DWORD style;
        const char* text;
        AccessibleReading expected;
    } cases[] = {
        {"BUTTON", BS_PUSHBUTTON, "Mon&itor", {ROLE_SYSTEM_PUSHBUTTON, "Monitor"}},
        {"BUTTON", BS_DEFPUSHBUTTON, "&Apply", {ROLE_SYSTEM_PUSHBUTTON, "Apply"}},
        {"BUTTON", BS_PUSHBUTTON, "Save && exit", {ROLE_SYSTEM_PUSHBUTTON, "Save & exit"}},
        {"BUTTON", BS_AUTOCHECKBOX, "AutoHide", {ROLE_SYSTEM_CHECKBUTTON, "AutoHide"}},
        {"BUTTON", BS_GROUPBOX, "Sizes", {ROLE_SYSTEM_GROUPING, "Sizes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const HWND window = control(c.className, c.text, c.style);
        EXPECT_EQ(ReadAccessible(window), c.expected);
    }
    // A window of the program's own class: a plain client area named by its caption.
    EXPECT_EQ(ReadAccessible(parent), (AccessibleReading{ROLE_SYSTEM_CLIENT, "Bar"}));
}

// An EDIT box reads as text; its name is that of the label before it, which is not modelled.
TEST_F(AccessibilityTest, AnEditReadsAsTextAndItsNameFailsLoudly) {
    const HWND window = control("EDIT", "50", ES_LEFT);
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&object)),
              S_OK);
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(object->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
    BSTR name = nullptr;
    EXPECT_THROW(object->get_accName(self, &name), std::logic_error);
    object->Release();
}

TEST_F(AccessibilityTest, TheWindowIsAskedForItsClientAreaWithTheIdentifierUnextended) {
    ReadAccessible(parent);
    const std::vector<Message> asked = parentRecord.only({WM_GETOBJECT});
    ASSERT_EQ(asked.size(), 1u);
    // 0xFFFFFFFC, not the sign-extended -4 of a 64-bit LPARAM: a window that compares lParam
    // with OBJID_CLIENT unconverted misses the question, as on 64-bit Windows.
    EXPECT_EQ(asked[0].lParam, static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT)));
}

TEST_F(AccessibilityTest, AWindowsOwnAnswerTakesThePlaceOfTheProxy) {
    const HWND button = control("BUTTON", "Buy", BS_PUSHBUTTON);
    answerWith(parentRecord, button);
    EXPECT_EQ(ReadAccessible(parent), (AccessibleReading{ROLE_SYSTEM_PUSHBUTTON, "Buy"}));
}

TEST_F(AccessibilityTest, WithoutComTheAnswerCannotBeMadeAndTheProxyAnswers) {
    const HWND button = control("BUTTON", "Buy", BS_PUSHBUTTON);
    IAccessible* object = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(button, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object)),
              S_OK);
    CoUninitialize();
    EXPECT_EQ(LresultFromObject(IID_IAccessible, 0, object),
              static_cast<LRESULT>(CO_E_NOTINITIALIZED));
    answerWith(parentRecord, button);
    EXPECT_EQ(ReadAccessible(parent), (AccessibleReading{ROLE_SYSTEM_CLIENT, "Bar"}));
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EXPECT_GT(LresultFromObject(IID_IAccessible, 0, object), 0);
    object->Release();
}

TEST_F(AccessibilityTest, AReferenceGivesItsObjectOnce) {
    IAccessible* object = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(parent, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object)),
              S_OK);
    const LRESULT reference = LresultFromObject(IID_IAccessible, 0, object);
    object->Release();
    ASSERT_GT(reference, 0);
    IAccessible* taken = nullptr;
    ASSERT_EQ(ObjectFromLresult(reference, IID_IAccessible, 0, reinterpret_cast<void**>(&taken)),
              S_OK);
    EXPECT_EQ(taken->Release(), 0u);  // the client's reference was the last one
    EXPECT_EQ(ObjectFromLresult(reference, IID_IAccessible, 0, reinterpret_cast<void**>(&taken)),
              E_INVALIDARG);
    EXPECT_EQ(taken, nullptr);
}

TEST_F(AccessibilityTest, WhatTheProxyDoesNotModelFailsLoudly) {
    IAccessible* object = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(parent, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object)),
              S_OK);
    LONG count = 0;
    EXPECT_THROW(object->get_accChildCount(&count), std::logic_error);
    VARIANT firstChild;
    VariantInit(&firstChild);
    firstChild.vt = VT_I4;
    firstChild.lVal = 1;
    VARIANT role;
    EXPECT_THROW(object->get_accRole(firstChild, &role), std::logic_error);
    object->Release();
    EXPECT_THROW(CreateStdAccessibleObject(parent, OBJID_WINDOW, IID_IAccessible,
                                           reinterpret_cast<void**>(&object)),
                 std::logic_error);
}

}  // namespace
}  // namespace simdesk_test
