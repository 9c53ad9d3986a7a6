// Forms built from stored designs: where the controls go, the order of the writes, events
// bound by name, references resolved at the end, and every kind of design error.
#include "FormsTest.h"
#include "ProbeForm.h"
#include "forms/DesignParser.h"
#include "forms/DesignReader.h"

#include <cstring>
#include <limits>

namespace {

constexpr const char* kProbeDesign = R"(object Probe: TProbeForm
  Left = 120
  Top = 80
  BorderStyle = bsSingle
  Caption = 'Probe'
  ClientWidth = 300
  ClientHeight = 200
  Scaled = False
  PopupMenu = PopupMenu1
  OnShow = ProbeShow
  object Recorder1: TRecorder
    Gamma = 'it''s' + #65
    Alpha = -7
    Partner = Button1
    Small = 255
    Mode = rmBusy
    Flags = [rfOne, rfThree]
    Beta = True
    OnPing = Ping
  end
  object Button1: TButton
    Left = 16
    Top = 24
    Width = 80
    Height = 25
    Caption = 'Press'
    TabOrder = 0
    OnClick = Button1Click
  end
  object GroupBox1: TGroupBox
    Left = 120
    Top = 8
    Width = 160
    Height = 90
    Caption = 'Group'
    object Label1: TLabel
      Left = 12
      Top = 30
      Caption = 'Inside'
      Font.Height = -17
      Font.Style = [fsBold]
    end
  end
  object PopupMenu1: TPopupMenu
    object Exit1: TMenuItem
      Caption = 'Exit'
      OnClick = Exit1Click
    end
  end
end
)";

class DesignReaderTest : public FormsTest {
  protected:
    // Gives every test the full design by default; the scaling tests register their own text over
    // it before they create the form.
    void SetUp() override { RegisterDesign("Probe.dfm", kProbeDesign); }
    TProbeForm* probe = nullptr;
};

TEST_F(DesignReaderTest, PutsTheComponentsWhereTheDesignSays) {
    application.CreateForm(probe);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Name(), "Probe");
    EXPECT_EQ(probe->Caption(), "Probe");
    // The form owns every component, including Label1 inside the group box and Exit1 inside the
    // menu, so its list shows them all in the order the design opens them. Nesting only shows in
    // Parent and in the menu's items.
    std::vector<std::string> names;
    for (int i = 0; i < probe->ComponentCount(); ++i) names.push_back(probe->Components(i)->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Recorder1", "Button1", "GroupBox1", "Label1",
                                               "PopupMenu1", "Exit1"}));
    EXPECT_EQ(probe->Button1, probe->FindComponent("Button1"));
    EXPECT_EQ(probe->Label1->Parent(), probe->GroupBox1);
    EXPECT_EQ(probe->GroupBox1->Parent(), probe);
    EXPECT_EQ(probe->PopupMenu(), probe->PopupMenu1);
    ASSERT_EQ(probe->PopupMenu1->Count(), 1);
    EXPECT_EQ(probe->PopupMenu1->Items(0), probe->Exit1);
    // Writing Font.Height gives the label a font of its own, so ParentFont turns off. Button1 has
    // no font lines and goes on following the form.
    EXPECT_EQ(probe->Label1->Font()->Height(), -17);
    EXPECT_FALSE(probe->Label1->ParentFont());
    EXPECT_TRUE(probe->Button1->ParentFont());

    HWND form = probe->Handle();
    // ClientWidth and ClientHeight describe the area inside the border, so the window's client
    // rectangle is measured and not its outer size.
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(BoundsOf(*probe).Left, 120);
    // A control's Left and Top count from its parent's client area. The client origin is converted
    // to screen coordinates and 16 and 24 are added to find where the button must be.
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    EXPECT_EQ(ScreenBounds(desktop, probe->Button1->Handle()),
              (Bounds{origin.x + 16, origin.y + 24, 80, 25}));
    EXPECT_EQ(desktop.info(probe->Button1->Handle())->text, "Press");
    EXPECT_EQ(desktop.info(probe->GroupBox1->Handle())->parent, form);
}

TEST_F(DesignReaderTest, WritesPropertiesInStoredOrderAndReferencesOnceAllExist) {
    application.CreateForm(probe);
    // Partner names a button that comes later in the design: it is written at the end.
    EXPECT_EQ(probe->Log,
              (std::vector<std::string>{"Gamma=it'sA", "Alpha=-7", "Small=255", "Mode=1", "Flags=5",
                                        "Beta=True", "OnPing", "Partner=Button1", "Loaded"}));
}

TEST_F(DesignReaderTest, BindsEventsToTheFormsMethodsByName) {
    application.CreateForm(probe);
    // The button can only be hit by a simulated click once the form is on the screen; showing it
    // also raises the OnShow bound in the design.
    probe->Show();
    probe->Recorder1->Ping();
    POINT button = MiddleOf(desktop, probe->Button1->Handle());
    desktop.click(button.x, button.y);
    // Nine entries come from loading, as the test before this one lists them, and one each from
    // Show, Ping and Click. The exact count catches a handler that runs twice.
    EXPECT_EQ(probe->Log.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(probe->Log.end() - 3, probe->Log.end()),
              (std::vector<std::string>{"Show", "Ping", "Click"}));
}

// Title also becomes the test's name, so it must stay unique after its punctuation has been
// replaced. Message is compared in full, so any change to an error's wording has to be made here
// too.
struct DesignErrorCase {
    const char* Title;
    const char* Design;
    const char* Message;
};

void PrintTo(const DesignErrorCase& c, std::ostream* os) {
    *os << c.Title;
}

class DesignErrorTest : public FormsTest, public ::testing::WithParamInterface<DesignErrorCase> {};

TEST_P(DesignErrorTest, StopsTheCreationNamingDesignLineAndCause) {
    RegisterDesign("Probe.dfm", GetParam().Design);
    // Taken as a baseline because other windows may already hold instances; only the difference
    // after the failed creation matters.
    int instancesBefore = ObjectInstancesInUse();
    TProbeForm* probe = nullptr;
    try {
        application.CreateForm(probe);
        FAIL() << "no error for: " << GetParam().Design;
    } catch (const EDesignError& error) {
        EXPECT_STREQ(error.what(), GetParam().Message);
    }
    // Nothing half-made is left: no form, no windows, no bound window procedures.
    EXPECT_EQ(probe, nullptr);
    // The failed form would have been the application's first, so this also checks that it was not
    // kept as the main form.
    EXPECT_EQ(application.MainForm(), nullptr);
    int forms = 0;
    // The application may own components that are not forms, so only those that cast to TForm are
    // counted.
    for (int i = 0; i < application.ComponentCount(); ++i) {
        forms += dynamic_cast<TForm*>(application.Components(i)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(forms, 0);
    EXPECT_EQ(ObjectInstancesInUse(), instancesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, DesignErrorTest,
    ::testing::Values(
        DesignErrorCase{"unterminated string", "object Probe: TProbeForm\n  Caption = 'Pro\nend\n",
                        "Probe.dfm, line 2: unterminated string"},
        DesignErrorCase{"missing end", "object Probe: TProbeForm\n  Left = 1\n",
                        "Probe.dfm, line 3: the design ends inside object Probe"},
        DesignErrorCase{"no object", "Left = 1\n",
                        "Probe.dfm, line 1: expected \"object\", found \"Left\""},
        DesignErrorCase{"property after objects",
                        "object Probe: TProbeForm\n  object Button1: TButton\n  end\n  Left = 1\n"
                        "end\n",
                        "Probe.dfm, line 4: property Left comes after the nested objects of Probe"},
        DesignErrorCase{"another form's design", "object Probe: TOtherForm\nend\n",
                        "Probe.dfm, line 1: the design is of class TOtherForm, not TProbeForm"},
        DesignErrorCase{"unknown class",
                        "object Probe: TProbeForm\n  object Gadget1: TGadget\n  end\nend\n",
                        "Probe.dfm, line 2: unknown class TGadget"},
        DesignErrorCase{"unknown property", "object Probe: TProbeForm\n  Colour = clRed\nend\n",
                        "Probe.dfm, line 2: TProbeForm has no property Colour"},
        DesignErrorCase{"unknown sub-property",
                        "object Probe: TProbeForm\n  Font.Colour = clRed\nend\n",
                        "Probe.dfm, line 2: TFont has no property Colour"},
        DesignErrorCase{"string for an integer", "object Probe: TProbeForm\n  Left = 'ten'\nend\n",
                        "Probe.dfm, line 2: Left takes a whole number"},
        DesignErrorCase{"integer out of range",
                        "object Probe: TProbeForm\n  object Recorder1: TRecorder\n    Small = 256\n"
                        "  end\nend\n",
                        "Probe.dfm, line 3: 256 is out of range for Small (0 to 255)"},
        DesignErrorCase{"not a boolean", "object Probe: TProbeForm\n  Scaled = Yes\nend\n",
                        "Probe.dfm, line 2: Scaled takes True or False"},
        DesignErrorCase{"unknown enumeration value",
                        "object Probe: TProbeForm\n  BorderStyle = bsRound\nend\n",
                        "Probe.dfm, line 2: bsRound is not a value of BorderStyle (bsNone, "
                        "bsSingle, bsSizeable, bsDialog)"},
        DesignErrorCase{"unknown set member",
                        "object Probe: TProbeForm\n  BorderIcons = [biHelp]\nend\n",
                        "Probe.dfm, line 2: biHelp is not a value of BorderIcons (biSystemMenu, "
                        "biMinimize, biMaximize)"},
        DesignErrorCase{"unknown method", "object Probe: TProbeForm\n  OnShow = ProbeHide\nend\n",
                        "Probe.dfm, line 2: TProbeForm has no published method ProbeHide"},
        DesignErrorCase{"method of another event type",
                        "object Probe: TProbeForm\n  OnMouseDown = ProbeShow\nend\n",
                        "Probe.dfm, line 2: method ProbeShow does not fit event OnMouseDown: "
                        "their parameters differ"},
        DesignErrorCase{"reference to nothing",
                        "object Probe: TProbeForm\n  PopupMenu = PopupMenu9\nend\n",
                        "Probe.dfm, line 2: PopupMenu names PopupMenu9, which the design does "
                        "not hold"},
        DesignErrorCase{"reference of the wrong class",
                        "object Probe: TProbeForm\n  PopupMenu = Button1\n  object Button1: "
                        "TButton\n  end\nend\n",
                        "Probe.dfm, line 2: Button1 is not a TPopupMenu"},
        DesignErrorCase{"component of another class than its field",
                        "object Probe: TProbeForm\n  object Button1: TLabel\n  end\nend\n",
                        "Probe.dfm, line 2: Button1 is a TLabel, but the field Button1 is of "
                        "class TButton"},
        DesignErrorCase{"duplicate name",
                        "object Probe: TProbeForm\n  object Button1: TButton\n  end\n  object "
                        "Button1: TButton\n  end\nend\n",
                        "Probe.dfm, line 4: A component named Button1 already exists"},
        DesignErrorCase{"menu item outside a menu",
                        "object Probe: TProbeForm\n  object Exit1: TMenuItem\n  end\nend\n",
                        "Probe.dfm, line 2: Exit1 (TMenuItem) cannot be placed inside Probe"},
        DesignErrorCase{"control inside a button",
                        "object Probe: TProbeForm\n  object Button1: TButton\n    object Label1: "
                        "TLabel\n    end\n  end\nend\n",
                        "Probe.dfm, line 3: Label1 (TLabel) cannot be placed inside Button1"},
        DesignErrorCase{"wrong owner for a component",
                        "object Probe: TProbeForm\n  object Timer1: TTimer\n    object Recorder1: "
                        "TRecorder\n    end\n  end\nend\n",
                        "Probe.dfm, line 3: Recorder1 (TRecorder) cannot be placed inside Timer1"}),
    [](const ::testing::TestParamInfo<DesignErrorCase>& test) {
        std::string name = test.param.Title;
        // GoogleTest takes only letters, digits and underscores in a test name, so "missing end"
        // becomes missing_end. The cast is needed because isalnum is undefined for a negative
        // char.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Objects nested as deep as the parser allows, and one level more.
std::string NestedDesign(int levels) {
    std::string text;
    // Each level opens on a line of its own, so level n stands on line n. The expected error line,
    // MaxDesignDepth + 1, depends on this layout.
    for (int i = 0; i < levels; ++i) text += "object Box" + std::to_string(i) + ": TGroupBox\n";
    for (int i = 0; i < levels; ++i) text += "end\n";
    return text;
}

TEST(DesignParser, RefusesNestingBeyondItsDepthWithTheLineWhereItGoesTooDeep) {
    EXPECT_NO_THROW(ParseDesign("Deep.dfm", NestedDesign(MaxDesignDepth)));
    // With 20000 levels the error must still name the first object that is too deep, so the parser
    // has to stop there and not descend through the rest.
    for (int levels : {MaxDesignDepth + 1, 20000}) {
        SCOPED_TRACE(levels);
        try {
            ParseDesign("Deep.dfm", NestedDesign(levels));
            FAIL() << "no error";
        } catch (const EDesignError& error) {
            EXPECT_EQ(std::string(error.what()), "Deep.dfm, line " +
                                                     std::to_string(MaxDesignDepth + 1) +
                                                     ": objects nest deeper than " +
                                                     std::to_string(MaxDesignDepth) + " levels");
        }
    }
}

// A text design saved by an editor that starts its files with a UTF-8 byte-order mark.
TEST(DesignParser, PassesOverAByteOrderMark) {
    // The escape \xBF ends at the letter o, which is no hex digit. A text starting with a letter
    // from a to f would be swallowed into the escape and would need a split literal.
    const TDesignObject root =
        ParseDesign("Bom.dfm", "\xEF\xBB\xBFobject Probe: TProbeForm\n  Left = 1\nend\n");
    EXPECT_EQ(root.Name, "Probe");
    EXPECT_EQ(root.ClassName, "TProbeForm");
    ASSERT_EQ(root.Properties.size(), 1u);
    EXPECT_EQ(root.Properties[0].Line, 2);
}

// The whole range of a 64-bit integer reads, and one past either end is too large.
TEST(DesignParser, ReadsEvery64BitIntegerAndNoneBeyond) {
    struct Case {
        const char* text;
        int64_t value;
    };
    // The lowest value has no positive counterpart in int64_t, so it cannot be read as a positive
    // number and then negated. The hexadecimal form reaches the same value: $8000000000000000 is
    // 2^63, and only the minus sign makes it fit.
    for (const Case& c : {Case{"-9223372036854775808", std::numeric_limits<int64_t>::min()},
                          Case{"9223372036854775807", std::numeric_limits<int64_t>::max()},
                          Case{"-$8000000000000000", std::numeric_limits<int64_t>::min()}}) {
        SCOPED_TRACE(c.text);
        const TDesignObject root = ParseDesign(
            "Int.dfm", std::string("object Probe: TProbeForm\n  Tag = ") + c.text + "\nend\n");
        ASSERT_EQ(root.Properties.size(), 1u);
        EXPECT_EQ(root.Properties[0].Value.Integer, c.value);
    }
    // The last two would wrap to 0 in unsigned 64-bit arithmetic: $10000000000000000 is 2^64 and
    // 92233720368547758080 is five times that. A check made only on the finished number would miss
    // them.
    for (const char* text : {"-9223372036854775809", "9223372036854775808", "$8000000000000000",
                             "$10000000000000000", "-92233720368547758080"}) {
        SCOPED_TRACE(text);
        try {
            ParseDesign("Int.dfm",
                        std::string("object Probe: TProbeForm\n  Tag = ") + text + "\nend\n");
            FAIL() << "no error";
        } catch (const EDesignError& error) {
            EXPECT_STREQ(error.what(), "Int.dfm, line 2: the number is too large");
        }
    }
}

}  // namespace

namespace {

// There is no Scaled line, so the form scales itself by default. The tests below make variants by
// searching for exact pieces of this text; if a piece is reworded, find returns npos and insert or
// replace throws std::out_of_range.
constexpr const char* kScaledDesign = R"(object Probe: TProbeForm
  Left = 194
  Top = 118
  BorderStyle = bsNone
  ClientWidth = 288
  ClientHeight = 214
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  PixelsPerInch = 120
  TextHeight = 16
  object Button1: TButton
    Left = 8
    Top = 72
    Width = 33
    Height = 25
  end
end
)";

// The height of "0" in a font of the given height, as this desktop draws it.
int TextHeightOf(int fontHeight) {
    LOGFONTA description{};
    // A negative height asks for a character height, without the font's internal leading; the
    // measured height of the text can therefore differ from it.
    description.lfHeight = fontHeight;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(description.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&description);
    HDC dc = GetDC(GetDesktopWindow());
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, "0", 1, &size);
    // The old font goes back in before the delete, since GDI does not delete a font that is still
    // selected into a device context.
    SelectObject(dc, old);
    ReleaseDC(GetDesktopWindow(), dc);
    DeleteObject(font);
    return size.cy;
}

TEST_F(DesignReaderTest, AScaledDesignIsFittedToTheScreensResolutionAndFont) {
    RegisterDesign("Probe.dfm", kScaledDesign);
    application.CreateForm(probe);
    // Designed at 120 pixels per inch, shown at 96: the font shrinks by 96/120, and places
    // and sizes follow the new text height over the designed 16.
    EXPECT_EQ(probe->Font()->Height(), -10);
    EXPECT_EQ(probe->PixelsPerInch(), 96);
    // Measured and not written as a constant, because the result depends on the font the desktop
    // supplies. -10 is the -13 of the design times 96/120, which is -10.4, rounded.
    int h = TextHeightOf(-10);
    // At a height of 16 the scaling would change no number, and the checks below would pass even
    // if it never ran.
    ASSERT_NE(h, 16) << "the test needs a text height other than the designed one";
    // Adding 8, half of 16, rounds to the nearest whole number. With a text height of 13, for
    // example, 33 becomes (429 + 8) / 16 = 27.
    auto scaled = [h](int v) { return (v * h + 8) / 16; };
    EXPECT_EQ(BoundsOf(*probe->Button1), (Bounds{scaled(8), scaled(72), scaled(33), scaled(25)}));
    EXPECT_EQ(probe->ClientWidth(), scaled(288));
    EXPECT_EQ(probe->ClientHeight(), scaled(214));
    // The form's own position on the screen is not scaled, only its size and what it contains.
    EXPECT_EQ(probe->Left(), 194);
    EXPECT_EQ(probe->Button1->Font()->Height(), -10);
}

TEST_F(DesignReaderTest, ADesignThatIsNotScaledKeepsItsPlacesAndFont) {
    std::string design = kScaledDesign;
    // Inserted ahead of PixelsPerInch so that it stays among the form's properties; after the
    // nested button it would be a design error.
    design.insert(design.find("  PixelsPerInch"), "  Scaled = False\n");
    RegisterDesign("Probe.dfm", design);
    application.CreateForm(probe);
    EXPECT_EQ(probe->Font()->Height(), -13);
    EXPECT_EQ(BoundsOf(*probe->Button1), (Bounds{8, 72, 33, 25}));
    EXPECT_EQ(probe->ClientWidth(), 288);
}

// A form that scales itself once loaded can fail there too (a font the renderer cannot make at
// the scaled height): that is an error of the design, with its name and the form's line. (A
// bitmap font such as "MS Sans Serif" has a strike for every height; a scaled face has not.)
TEST_F(DesignReaderTest, AnErrorWhileTheFormScalesItselfIsADesignError) {
    std::string design = kScaledDesign;
    // The counts 17 and 15 are the lengths of the pieces searched for, so the new text replaces
    // them exactly.
    design.replace(design.find("Font.Height = -13"), 17, "Font.Height = -2000000000");
    design.replace(design.find("'MS Sans Serif'"), 15, "'Tahoma'");
    RegisterDesign("Probe.dfm", design);
    try {
        application.CreateForm(probe);
        FAIL() << "no error";
    } catch (const EDesignError& error) {
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix. The rest of the message is left open and is printed if the check fails.
        EXPECT_EQ(std::string(error.what()).rfind("Probe.dfm, line 1: ", 0), 0u) << error.what();
    }
    EXPECT_EQ(probe, nullptr);
}

// The class library takes no resolution below 36 pixels per inch (0 stays "none"); a design
// that states one is scaled as if it stated none.
TEST_F(DesignReaderTest, APixelsPerInchBelow36IsIgnored) {
    for (const char* pixels : {"1", "35", "-96"}) {
        SCOPED_TRACE(pixels);
        std::string design = kScaledDesign;
        design.replace(design.find("PixelsPerInch = 120"), 19,
                       std::string("PixelsPerInch = ") + pixels);
        RegisterDesign("Probe.dfm", design);
        // After the first round the pointer still refers to the form deleted at the end of the
        // loop, so it is cleared before CreateForm receives it.
        probe = nullptr;
        application.CreateForm(probe);
        EXPECT_EQ(probe->Font()->Height(), -13);
        // An upper bound is enough: taking 35 at its word would enlarge the form by 96/35, about
        // 2.7 times, which is well over twice 288. The exact width is left open.
        EXPECT_LT(probe->ClientWidth(), 2 * 288);
        // Each round creates a new Probe, so the previous one is removed before the application
        // gets the next.
        delete probe;
    }
}

}  // namespace
