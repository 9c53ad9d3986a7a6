// Making, printing and encoding the actions of a random session.
#include "Action.h"

#include <cstdio>
#include <iterator>
#include <sstream>

namespace randomsession {

namespace {

// Fields a verb doesn't use stay zero, so two actions made by the same call compare equal under
// the defaulted operator==.
Action Make(Verb verb, int a = 0, int b = 0, int c = 0, int d = 0) {
    Action action;
    action.verb = verb;
    action.a = a;
    action.b = b;
    action.c = c;
    action.d = d;
    return action;
}

// Indexed by the numeric value of Prop, so the names must keep that enum's order; Print looks one
// up for each 'p' argument.
const char* const kPropNames[] = {"autoHide",        "closeSpeed",    "delta",     "height",
                                  "heightOnDesktop", "moveable",      "openSpeed", "screenSide",
                                  "width",           "widthOnDesktop"};

// How each verb prints, in the order of Verb: the call's name and its arguments from a to d,
// each 'i' a number, 'b' a truth value or 'p' a property; 't' is the text.
struct CallForm {
    const char* name;
    const char* args;
};
const CallForm kCallForms[] = {
    {"Move", "ii"},        {"Glide", "iii"},     {"Press", "i"},          {"Release", "i"},
    {"Wait", "i"},         {"Key", "ii"},        {"Type", "t"},           {"Settle", ""},
    {"Taskbar", "iibb"},   {"NoTaskbar", ""},    {"AddToolbar", "ibi"},   {"RemoveToolbar", "i"},
    {"OpenWindow", "iii"}, {"CloseWindow", "i"}, {"ActivateWindow", "i"}, {"CloseMonitor", ""},
    {"CloseOptions", ""},  {"CloseBar", ""},     {"DestroyBar", ""},      {"ScreenSize", "ii"},
    {"RestartShell", ""},  {"Write", "pi"},      {"Contrast", "i"},
};
// Catches a verb added without a row, as long as contrast stays the last verb. It compares counts
// only, so two swapped rows would still compile and print the wrong call.
static_assert(std::size(kCallForms) == static_cast<size_t>(Verb::contrast) + 1);

const char* Bool(int value) {
    return value != 0 ? "true" : "false";
}

// Turns the text into C++ source that compiles back to the same bytes, since Print's output is
// meant for pasting into a test.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20 || ch >= 0x7f) {
            // Exactly full at worst: four characters of escape, three of quote, space, quote, and
            // the terminator.
            char buffer[8];
            // A hex escape takes in every hex digit that follows. Byte e9 before the letter a
            // therefore prints as "\xe9" "a", two literals that the compiler joins, where "\xe9a"
            // would be read as one larger escape.
            std::snprintf(buffer, sizeof buffer, "\\x%02x\" \"", ch);  // ends the hex escape
            out += buffer;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

}  // namespace

// Here and in the makers below, arguments go into a to d in the order of the verb's args string,
// because Print reads them back by position.
Action Move(int x, int y) {
    return Make(Verb::move, x, y);
}
Action Glide(int x, int y, int ms) {
    return Make(Verb::glide, x, y, ms);
}
Action Press(int button) {
    return Make(Verb::press, button);
}
Action Release(int button) {
    return Make(Verb::release, button);
}
Action Wait(int ms) {
    return Make(Verb::wait, ms);
}
Action Key(int virtualKey, int times) {
    return Make(Verb::key, virtualKey, times);
}
Action Type(std::string text) {
    Action action = Make(Verb::type);
    action.text = std::move(text);
    return action;
}
Action Settle() {
    return Make(Verb::settle);
}
// The truth values are stored as 0 or 1 and turn back into words through the 'b' letters of
// "iibb": Taskbar(3, 28, false) prints as Taskbar(3, 28, false, true).
Action Taskbar(int edge, int thickness, bool autoHide, bool alwaysOnTop) {
    return Make(Verb::taskbar, edge, thickness, autoHide, alwaysOnTop);
}
Action NoTaskbar() {
    return Make(Verb::noTaskbar);
}
Action AddToolbar(int side, bool autoHide, int thickness) {
    return Make(Verb::addToolbar, side, autoHide, thickness);
}
Action RemoveToolbar(int index) {
    return Make(Verb::removeToolbar, index);
}
Action OpenWindow(int kind, int x, int y) {
    return Make(Verb::openWindow, kind, x, y);
}
Action CloseWindow(int index) {
    return Make(Verb::closeWindow, index);
}
Action ActivateWindow(int index) {
    return Make(Verb::activateWindow, index);
}
Action CloseMonitor() {
    return Make(Verb::closeMonitor);
}
Action CloseOptions() {
    return Make(Verb::closeOptions);
}
Action CloseBar() {
    return Make(Verb::closeBar);
}
Action DestroyBar() {
    return Make(Verb::destroyBar);
}
Action ScreenSize(int width, int height) {
    return Make(Verb::screenSize, width, height);
}
Action RestartShell() {
    return Make(Verb::restartShell);
}
Action Write(Prop property, int value) {
    return Make(Verb::write, static_cast<int>(property), value);
}
Action Contrast(int scheme) {
    return Make(Verb::contrast, scheme);
}

std::string Print(const Action& x) {
    const CallForm& form = kCallForms[static_cast<int>(x.verb)];
    const int values[] = {x.a, x.b, x.c, x.d};
    std::ostringstream out;
    out << form.name << "(";
    // Counts the numeric fields used so far. A 't' leaves it alone, since the text lives outside a
    // to d.
    int next = 0;
    for (const char* arg = form.args; *arg != '\0'; ++arg) {
        if (arg != form.args) out << ", ";
        switch (*arg) {
            case 't':
                out << Quoted(x.text);
                break;
            case 'b':
                out << Bool(values[next++]);
                break;
            case 'p':
                out << "Prop::" << kPropNames[values[next++]];
                break;
            default:
                out << values[next++];
                break;
        }
    }
    out << ")";
    return out.str();
}

std::string Print(const Actions& actions) {
    std::string out;
    for (const Action& action : actions) out += "    " + Print(action) + ",\n";
    return out;
}

// verb a b c d, then the text's bytes in hex (or "-" for none).
std::string Encode(const Action& x) {
    // All four numbers are written even when unused, so Decode can read a fixed layout: Key(65, 2)
    // becomes "5 65 2 0 0 -".
    std::ostringstream out;
    out << static_cast<int>(x.verb) << ' ' << x.a << ' ' << x.b << ' ' << x.c << ' ' << x.d << ' ';
    // Without a mark for empty text, Decode would find no sixth field and reject the line. A dash
    // is no hex digit, so it can't be confused with real text.
    if (x.text.empty()) out << '-';
    // Unsigned, because a negative char would widen to eight hex digits instead of two. Hex also
    // keeps spaces out of the field, so "a b" travels as 612062.
    for (unsigned char ch : x.text) {
        char buffer[3];
        std::snprintf(buffer, sizeof buffer, "%02x", ch);
        out << buffer;
    }
    return out.str();
}

// Reverses Encode. The fields are read straight into x, so x may be partly overwritten when the
// result is false.
bool Decode(const std::string& line, Action& x) {
    std::istringstream in(line);
    int verb = 0;
    std::string hex;
    if (!(in >> verb >> x.a >> x.b >> x.c >> x.d >> hex)) return false;
    // The verb later indexes kCallForms in Print, so a number outside the enum is refused before
    // the cast: 22 is contrast, 23 fails.
    if (verb < 0 || verb > static_cast<int>(Verb::contrast)) return false;
    x.verb = static_cast<Verb>(verb);
    // The caller's action may hold text from an earlier line, and the loop below only appends.
    x.text.clear();
    if (hex == "-") return true;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        x.text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return true;
}

}  // namespace randomsession
