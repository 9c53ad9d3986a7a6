// Parsing simdesk-run's input scripts: words separated by blanks, a double-quoted word may
// hold blanks and `#` (\" and \\ escape), and `#` elsewhere starts a comment.
#include "Script.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace simdesk_run {

namespace {

// Turns script text into a list of Commands before any of them is played. parseScript cuts the
// text into lines, split cuts a line into Words, and LineParser picks a method by the first word,
// which checks the other words and fills a Command. A bad line is reported by throwing LineError,
// which knows only the cause; parseScript catches it and adds the script's name and line number.
// loadScript reads a file and sends its text the same way.
constexpr uint64_t kLongestWait = 24ull * 60 * 60 * 1000;  // a day of virtual time

// `quoted` is kept because the grammar depends on it: `click "10"` looks for a control with that
// text, while an unquoted 10 is a coordinate.
struct Word {
    std::string text;
    bool quoted = false;
};

// Thrown inside the parser and turned into a ScriptError that names the script and line.
struct LineError {
    std::string cause;
};

// Expects `i` on the opening quote and leaves it just past the closing one, where split goes on. A
// line that ends first throws.
void readQuoted(std::string_view line, size_t& i, Word& word) {
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            return;
        }
        // A backslash before any other character stays in the text, so "C:\shots" needs no
        // doubling.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        word.text += line[i];
    }
    throw LineError{"the text \"" + word.text + "\" has no closing quote"};
}

std::vector<Word> split(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // '\r' counts as a blank because loadScript reads in binary, where lines ending in CR LF
        // keep it.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Word word{"", true};
            readQuoted(line, i, word);
            words.push_back(std::move(word));
        } else {
            Word word;
            // A quote inside an unquoted word is an ordinary character, but `#` ends the word:
            // `dump#now` gives the one word `dump`.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#')
                word.text += line[i++];
            words.push_back(std::move(word));
        }
    }
    return words;
}

// Accepts digits only: from_chars takes no sign for an unsigned type, `stop != end` refuses a tail
// as in "12px", and a value too large for 64 bits comes back as an error. A quoted number is
// refused too.
uint64_t wholeNumber(const Word& word, const char* what, uint64_t maximum) {
    uint64_t value = 0;
    const char* end = word.text.data() + word.text.size();
    const auto [stop, error] = std::from_chars(word.text.data(), end, value);
    if (word.quoted || word.text.empty() || error != std::errc{} || stop != end || value > maximum)
        throw LineError{std::string(what) + " must be a whole number from 0 to " +
                        std::to_string(maximum) + ", not \"" + word.text + "\""};
    return value;
}

// Matches the exact lower-case name, unlike keyNamed and modifierNamed, which ignore case.
std::optional<simdesk::MouseButton> buttonNamed(std::string_view name) {
    if (name == "left") return simdesk::MouseButton::left;
    if (name == "right") return simdesk::MouseButton::right;
    if (name == "middle") return simdesk::MouseButton::middle;
    return std::nullopt;
}

// Takes its own copy of the name so that it can be lowered for comparing. Empty when the name is
// unknown.
std::optional<UINT> keyNamed(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The virtual-key codes of letters and digits are their upper-case ASCII codes, so `b` gives
    // 'B', 0x42, and needs no table entry.
    if (name.size() == 1 &&
        ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
    static const std::pair<const char*, UINT> kKeys[] = {
        {"enter", VK_RETURN}, {"return", VK_RETURN}, {"tab", VK_TAB},        {"escape", VK_ESCAPE},
        {"esc", VK_ESCAPE},   {"space", VK_SPACE},   {"backspace", VK_BACK}, {"delete", VK_DELETE},
        {"home", VK_HOME},    {"end", VK_END},       {"left", VK_LEFT},      {"right", VK_RIGHT},
        {"up", VK_UP},        {"down", VK_DOWN},
    };
    for (const auto& [keyName, virtualKey] : kKeys)
        if (name == keyName) return virtualKey;
    return std::nullopt;
}

// Kept apart from keyNamed, so a modifier cannot stand alone as the key: `key shift` is refused.
std::optional<UINT> modifierNamed(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, UINT> kModifiers[] = {
        {"win", VK_LWIN}, {"shift", VK_SHIFT}, {"ctrl", VK_CONTROL}, {"alt", VK_MENU}};
    for (const auto& [modifierName, virtualKey] : kModifiers)
        if (name == modifierName) return virtualKey;
    return std::nullopt;
}

// The other fields keep their defaults, which is how a click that names no button becomes a left
// click.
Command of(Command::Kind kind) {
    Command command;
    command.kind = kind;
    return command;
}

// Parses one line. words_[0] is the command's name and its arguments start at 1, so there must be
// at least one word; parseScript skips lines that have none.
class LineParser {
  public:
    LineParser(std::vector<Word> words, int screenWidth, int screenHeight)
        : words_(std::move(words)), width_(screenWidth), height_(screenHeight) {}

    Command parse() {
        const std::string& name = words_[0].text;
        if (name == "wait") return wait();
        if (name == "move") return move();
        if (name == "down") return button(Command::Kind::down);
        if (name == "up") return button(Command::Kind::up);
        if (name == "click") return click();
        if (name == "key") return key();
        if (name == "type") return type();
        if (name == "shot") return shot();
        if (name == "dump") return dump();
        if (name == "contrast") return contrast();
        throw LineError{"unknown command \"" + name + "\""};
    }

  private:
    // Counts the arguments without the command's name. Callers run it before they index words_,
    // which is not checked again there.
    void expect(size_t least, size_t most, const char* form) const {
        const size_t given = words_.size() - 1;
        if (given < least || given > most) throw LineError{std::string("expected ") + form};
    }

    // The limits are one less than the size: on a screen 1024 wide, X may be 0 to 1023.
    void point(Command& command) const {
        command.x =
            static_cast<int>(wholeNumber(words_[1], "X", static_cast<uint64_t>(width_ - 1)));
        command.y =
            static_cast<int>(wholeNumber(words_[2], "Y", static_cast<uint64_t>(height_ - 1)));
    }

    // False for an index past the end, so callers may ask about an optional word without checking
    // first. A quoted word is text and not a keyword.
    bool keyword(size_t i, const char* name) const {
        return i < words_.size() && !words_[i].quoted && words_[i].text == name;
    }

    // A quoted word is looked up as an empty name, which matches no button, so `click 5 5 "left"`
    // is refused.
    simdesk::MouseButton buttonWord(size_t i, const std::string& form) const {
        const auto which = buttonNamed(words_[i].quoted ? std::string_view{} : words_[i].text);
        if (!which) throw LineError{"expected " + form + ", not \"" + words_[i].text + "\""};
        return *which;
    }

    Command wait() const {
        // Tested before the count, because the `until` form takes more arguments than `wait MS`.
        if (keyword(1, "until")) return waitUntil();
        expect(1, 1, "wait MS");
        Command command = of(Command::Kind::wait);
        command.ms = wholeNumber(words_[1], "MS", kLongestWait);
        return command;
    }

    Command waitUntil() const {
        const std::string form = "wait until \"TEXT\" [MS] or wait until window \"CAPTION\" [MS]";
        Command command = of(Command::Kind::waitText);
        size_t i = 2;
        // Only an unquoted `window` selects the caption form; `wait until "window"` waits for that
        // text.
        if (keyword(i, "window")) {
            command.kind = Command::Kind::waitWindow;
            ++i;
        }
        if (i >= words_.size() || !words_[i].quoted || words_[i].text.empty())
            throw LineError{"expected " + form + ", the text in double quotes"};
        command.text = words_[i++].text;
        command.ms = kDefaultUntilMs;
        if (i < words_.size()) command.ms = wholeNumber(words_[i++], "MS", kLongestWait);
        // `i` has moved past each word used, so a word still left here is one too many.
        if (i < words_.size())
            throw LineError{"expected " + form + ", not \"" + words_[i].text + "\""};
        return command;
    }

    Command move() const {
        expect(2, 3, "move X Y [MS]");
        Command command = of(Command::Kind::move);
        point(command);
        // Four words are the name, X, Y and MS. Without MS, ms stays 0 and the pointer moves at
        // once.
        if (words_.size() == 4) command.ms = wholeNumber(words_[3], "MS", kLongestWait);
        return command;
    }

    // Serves both `down` and `up`; words_[0] puts the right one into the message.
    Command button(Command::Kind kind) const {
        const std::string form = words_[0].text + " left|right|middle";
        expect(1, 1, form.c_str());
        const auto which = buttonNamed(words_[1].text);
        if (!which) throw LineError{"expected " + form + ", not \"" + words_[1].text + "\""};
        Command command = of(kind);
        command.button = *which;
        return command;
    }

    Command click() const {
        // The quotes alone choose the form: `click "OK"` finds a control, `click 10 20` takes a
        // point.
        if (words_.size() > 1 && words_[1].quoted) return clickText();
        const std::string form = "click X Y [left|right|middle]";
        expect(2, 3, form.c_str());
        Command command = of(Command::Kind::click);
        point(command);
        if (words_.size() == 4) command.button = buttonWord(3, form);
        return command;
    }

    Command clickText() const {
        const std::string form = "click \"TEXT\" [in \"WINDOW\"] [left|right|middle]";
        if (words_[1].text.empty()) throw LineError{"click \"TEXT\" needs a text"};
        Command command = of(Command::Kind::clickText);
        command.text = words_[1].text;
        size_t i = 2;
        // In `click "OK" in "Save" right`, `i` goes from 2 to 4, where the button stands. Without
        // `in` it stays at 2.
        if (keyword(i, "in")) {
            if (i + 1 >= words_.size() || !words_[i + 1].quoted)
                throw LineError{"expected " + form + ", the window's caption in double quotes"};
            command.window = words_[i + 1].text;
            i += 2;
        }
        if (i < words_.size()) command.button = buttonWord(i++, form);
        if (i < words_.size())
            throw LineError{"expected " + form + ", not \"" + words_[i].text + "\""};
        return command;
    }

    // NAME, or modifiers joined to it by '+': win+shift+b.
    Command key() const {
        expect(1, 1, "key NAME");
        Command command = of(Command::Kind::key);
        std::string rest = words_[1].text;
        // Takes one modifier off the front in each round: win+shift+b leaves shift+b, then b. A
        // '+' at the very end stops the loop, so `ctrl+` reaches keyNamed whole and is refused as
        // an unknown key.
        for (size_t plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size();
             plus = rest.find('+')) {
            const auto modifier = modifierNamed(rest.substr(0, plus));
            if (!modifier)
                throw LineError{"unknown modifier \"" + rest.substr(0, plus) + "\" (see --help)"};
            // Kept in the order written, which is the order they are pressed in.
            command.heldKeys.push_back(*modifier);
            rest.erase(0, plus + 1);
        }
        const auto virtualKey = keyNamed(rest);
        if (!virtualKey) throw LineError{"unknown key \"" + words_[1].text + "\" (see --help)"};
        command.virtualKey = *virtualKey;
        return command;
    }

    // An empty text is accepted here, unlike in clickText and waitUntil.
    Command type() const {
        if (words_.size() != 2 || !words_[1].quoted)
            throw LineError{"expected type \"TEXT\", the text in double quotes"};
        Command command = of(Command::Kind::type);
        command.text = words_[1].text;
        return command;
    }

    Command shot() const {
        expect(1, 1, "shot FILE");
        if (words_[1].text.empty()) throw LineError{"shot needs a file name"};
        Command command = of(Command::Kind::shot);
        // Stored as written; ScriptDriver puts a relative name under the screenshots folder when
        // the script is played.
        command.text = words_[1].text;
        return command;
    }

    Command dump() const {
        expect(0, 0, "dump, with nothing after it");
        return of(Command::Kind::dump);
    }

    Command contrast() const {
        const char* form = "contrast black|white|off";
        expect(1, 1, form);
        // `off` needs no branch of its own: it leaves the optional scheme empty, which stands for
        // high contrast being off.
        Command command = of(Command::Kind::contrast);
        const std::string& setting = words_[1].text;
        if (setting == "black") {
            command.contrast = simdesk::HighContrastScheme::black;
        } else if (setting == "white") {
            command.contrast = simdesk::HighContrastScheme::white;
        } else if (setting != "off" || words_[1].quoted) {
            throw LineError{std::string("expected ") + form + ", not \"" + setting + "\""};
        }
        return command;
    }

    std::vector<Word> words_;
    int width_;
    int height_;
};

}  // namespace

namespace {

// "SOURCE:LINE: ", or "SOURCE: " for the file as a whole. Appended piece by piece: GCC 12's
// restrict check misreads a chain of + on temporaries at -O3.
std::string placeOf(const std::string& source, int line) {
    std::string place = source;
    if (line > 0) {
        place += ':';
        place += std::to_string(line);
    }
    place += ": ";
    return place;
}

}  // namespace

// The message reads like `demo.txt:7: unknown command "clik"`.
ScriptError::ScriptError(const std::string& source, int line, const std::string& cause)
    : std::runtime_error(placeOf(source, line).append(cause)), line_(line) {}

// The first bad line throws and the commands read so far are dropped, so a caller gets the whole
// script or nothing.
std::vector<Command> parseScript(std::string_view text, const std::string& source, int screenWidth,
                                 int screenHeight) {
    std::vector<Command> commands;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a newline. npos must be tested first: npos + 1 wraps to 0, which
        // would read the same text again without end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNumber;
        try {
            std::vector<Word> words = split(line);
            if (words.empty()) continue;
            Command command = LineParser(std::move(words), screenWidth, screenHeight).parse();
            // Set here because LineParser does not know its line; ScriptDriver names it when the
            // command fails.
            command.line = lineNumber;
            commands.push_back(std::move(command));
        } catch (const LineError& error) {
            throw ScriptError(source, lineNumber, error.cause);
        }
    }
    return commands;
}

std::vector<Command> loadScript(const std::string& path, int screenWidth, int screenHeight) {
    std::error_code error;
    // Checked before opening, since on some systems a directory opens as a stream. With the error
    // code a missing path gives false instead of throwing, and the open below reports it.
    if (std::filesystem::is_directory(path, error))
        throw ScriptError(path, 0, "is a directory, not a script");
    // Cleared so that a value found after the open was not left by an earlier call.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int reason = errno;
        throw ScriptError(path, 0,
                          std::string("cannot be read: ") +
                              (reason != 0 ? std::strerror(reason) : "the file cannot be opened"));
    }
    std::ostringstream text;
    // An empty file sets only the fail state of `text`; its string is empty and the script has no
    // commands.
    text << file.rdbuf();
    return parseScript(text.str(), path, screenWidth, screenHeight);
}

}  // namespace simdesk_run
