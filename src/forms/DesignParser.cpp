// Parses the text of a stored design:
//   object Form1: TForm1
//     Caption = 'Bar'            strings in single quotes ('' for a quote, #nn for a code,
//     Left = 194                 pieces joined by +), whole numbers with an optional sign or
//     BorderIcons = []           in hex after $, identifiers, sets of identifiers
//     object Button1: TButton
//       ...
//     end
//   end
// Properties come before the nested objects of their block.
#include "forms/DesignParser.h"

#include <cctype>
#include <limits>

#include "forms/DesignReader.h"
#include "forms/SysUtils.h"

namespace {

// Turns design text into a TDesignObject tree in one left-to-right pass, by recursive descent with
// a single token of lookahead. Next scans a token into FToken, FValue and FInteger; the Parse
// methods examine it, consume it by calling Next again and build the tree from what they saw. Each
// Parse method therefore starts on its own first token and leaves the token after its construct
// current. The first mismatch ends the parse with an EDesignError, so a caller gets either a whole
// tree or an exception.
enum class TToken { End, Identifier, Integer, String, Symbol };

class TParser {
  public:
    TParser(std::string_view Design, std::string_view Text) : FDesign(Design), FText(Text) {
        // Editors may start a UTF-8 text with a byte-order mark; it is no part of the design.
        if (FText.substr(0, 3) == "\xEF\xBB\xBF") FPos = 3;
        // Loads the first token, which ParseRoot expects to be current. A malformed first token,
        // such as an unterminated string, already throws here, from the constructor.
        Next();
    }

    TDesignObject ParseRoot() {
        TDesignObject root = ParseObject(1);
        if (FToken != TToken::End) Fail("text after the end of the design");
        return root;
    }

  private:
    // Reports the line where the current token starts, so a check must call this while the
    // offending token is still current, before Next moves on.
    [[noreturn]] void Fail(const std::string& cause) const {
        throw EDesignError(std::string(FDesign), FTokenLine, cause);
    }

    bool IsKeyword(std::string_view word) const {
        return FToken == TToken::Identifier && SameText(FValue, word);
    }
    bool IsSymbol(char symbol) const {
        return FToken == TToken::Symbol && FValue.size() == 1 && FValue[0] == symbol;
    }
    std::string Describe() const {
        switch (FToken) {
            case TToken::End:
                return "the end of the text";
            case TToken::String:
                return "a string";
            case TToken::Integer:
                return "the number " + FValue;
            default:
                return "\"" + FValue + "\"";
        }
    }

    std::string ExpectIdentifier(const std::string& what) {
        if (FToken != TToken::Identifier) Fail("expected " + what + ", found " + Describe());
        std::string name = FValue;
        Next();
        return name;
    }

    void ExpectSymbol(char symbol) {
        if (!IsSymbol(symbol)) {
            Fail(std::string("expected \"") + symbol + "\", found " + Describe());
        }
        Next();
    }

    // `Depth` counts this object's level, the root's being 1.
    TDesignObject ParseObject(int Depth) {
        if (IsKeyword("inherited") || IsKeyword("inline")) {
            Fail("inherited designs are not supported");
        }
        if (!IsKeyword("object")) Fail("expected \"object\", found " + Describe());
        // Level 64 is still read; level 65 fails before its name or members are looked at, which
        // bounds the recursion.
        if (Depth > MaxDesignDepth) {
            Fail("objects nest deeper than " + std::to_string(MaxDesignDepth) + " levels");
        }
        TDesignObject object;
        object.Line = FTokenLine;
        Next();
        object.Name = ExpectIdentifier("a component name");
        ExpectSymbol(':');
        object.ClassName = ExpectIdentifier("a class name");
        while (!IsKeyword("end")) {
            // Without this test a missing "end" would still fail in ParseProperty, but the message
            // would not name the object left open.
            if (FToken == TToken::End) Fail("the design ends inside object " + object.Name);
            // The two unsupported keywords go down as well, so that ParseObject refuses them in
            // its own words instead of their being taken for property names.
            if (IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline")) {
                object.Children.push_back(ParseObject(Depth + 1));
                continue;
            }
            if (!object.Children.empty() && FToken == TToken::Identifier) {
                Fail("property " + FValue + " comes after the nested objects of " + object.Name);
            }
            object.Properties.push_back(ParseProperty());
        }
        Next();  // end
        return object;
    }

    // Line ends carry no meaning here: `Left = 1 Top = 2` on one line gives two properties, since
    // a value ends where its tokens do.
    TDesignProperty ParseProperty() {
        TDesignProperty property;
        property.Line = FTokenLine;
        property.Name = ExpectIdentifier("a property name, an object or \"end\"");
        ExpectSymbol('=');
        property.Value = ParseValue();
        return property;
    }

    TDesignValue ParseValue() {
        TDesignValue value;
        if (FToken == TToken::Integer) {
            value.Kind = TDesignValue::TKind::Integer;
            value.Integer = FInteger;
            Next();
        } else if (FToken == TToken::String) {
            value.Kind = TDesignValue::TKind::String;
            value.Text = FValue;
            Next();
            while (IsSymbol('+')) {
                Next();
                if (FToken != TToken::String) Fail("expected a string after \"+\"");
                value.Text += FValue;
                Next();
            }
        } else if (FToken == TToken::Identifier) {
            value.Kind = TDesignValue::TKind::Identifier;
            value.Text = FValue;
            Next();
        } else if (IsSymbol('[')) {
            value.Kind = TDesignValue::TKind::Set;
            Next();
            while (!IsSymbol(']')) {
                // A comma is demanded before each member but the first, so [a b] and [a,] both
                // fail, while [] leaves Items empty.
                if (!value.Items.empty()) ExpectSymbol(',');
                value.Items.push_back(ExpectIdentifier("a set member or \"]\""));
            }
            Next();
        } else if (IsSymbol('(') || IsSymbol('<') || IsSymbol('{')) {
            Fail("lists, collections and binary data are not supported");
        } else {
            Fail("expected a value, found " + Describe());
        }
        return value;
    }

    // ---- Tokens ----

    void Next() {
        SkipBlanks();
        // FLine has moved past the skipped line ends by now, and no token spans a line end, so
        // this is the line of the whole token.
        FTokenLine = FLine;
        FValue.clear();
        if (FPos >= FText.size()) {
            FToken = TToken::End;
            return;
        }
        char c = FText[FPos];
        // The cast is needed because the cctype functions are undefined for negative values, which
        // bytes above 127 become where char is signed.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            ReadIdentifier();
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '$' ||
                   (c == '-' && FPos + 1 < FText.size() &&
                    (std::isdigit(static_cast<unsigned char>(FText[FPos + 1])) ||
                     FText[FPos + 1] == '$'))) {
            // A minus belongs to the number only when a digit or $ follows directly: -5 is one
            // token, while - 5 starts with the symbol "-", which is no value.
            ReadInteger();
        } else if (c == '\'' || c == '#') {
            ReadString();
        } else {
            FToken = TToken::Symbol;
            FValue = std::string(1, c);
            ++FPos;
        }
    }

    void SkipBlanks() {
        while (FPos < FText.size()) {
            char c = FText[FPos];
            if (c == '\n') {
                ++FLine;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++FPos;
        }
    }

    void ReadIdentifier() {
        FToken = TToken::Identifier;
        // A dotted name (Font.Name) is one token.
        while (FPos < FText.size()) {
            char c = FText[FPos];
            bool part = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
            // A dot is taken only before a letter or underscore. In `Font. Name` it becomes a
            // symbol of its own, and the parser then fails on it.
            bool dot = c == '.' && FPos + 1 < FText.size() &&
                       (std::isalpha(static_cast<unsigned char>(FText[FPos + 1])) ||
                        FText[FPos + 1] == '_');
            if (!part && !dot) break;
            FValue += c;
            ++FPos;
        }
    }

    void ReadInteger() {
        FToken = TToken::Integer;
        bool negative = FText[FPos] == '-';
        if (negative) ++FPos;
        bool hex = FText[FPos] == '$';
        if (hex) ++FPos;
        // Lies after the sign and the $, so FValue receives the digits alone: -$1F leaves 1F in
        // FValue and -31 in FInteger.
        size_t start = FPos;
        uint64_t magnitude = 0;
        // Two's complement reaches one further below zero than above it.
        const uint64_t limit =
            static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1u : 0u);
        while (FPos < FText.size()) {
            char c = FText[FPos];
            int digit = -1;
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digit = c - '0';
            } else if (hex && std::isxdigit(static_cast<unsigned char>(c))) {
                digit = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '.' || c == '_') {
                Fail("\"" + std::string(FText.substr(start, FPos - start + 1)) +
                     "\" is not a whole number");
            } else {
                break;
            }
            // Checked before the step, which would otherwise wrap past 64 bits unnoticed.
            const uint64_t base = hex ? 16u : 10u;
            // For a positive decimal the limit is 9223372036854775807. At magnitude
            // 922337203685477580 a next digit 7 gives (limit - 7) / 10 = 922337203685477580 and
            // passes, while 8 gives 922337203685477579 and fails.
            if (magnitude > (limit - static_cast<uint64_t>(digit)) / base)
                Fail("the number is too large");
            magnitude = magnitude * base + static_cast<uint64_t>(digit);
            ++FPos;
        }
        if (FPos == start) Fail("expected digits");
        FValue = std::string(FText.substr(start, FPos - start));
        // Negated while still unsigned, where wrapping is defined: the magnitude of the lowest
        // int64_t does not fit that type as a positive number.
        FInteger =
            negative ? static_cast<int64_t>(0u - magnitude) : static_cast<int64_t>(magnitude);
    }

    // Pieces that touch form one token without a "+": 'a'#66'c' gives aBc. 'It''s' gives It's, and
    // two quotes alone give an empty string.
    void ReadString() {
        FToken = TToken::String;
        while (FPos < FText.size() && (FText[FPos] == '\'' || FText[FPos] == '#')) {
            if (FText[FPos] == '#') {
                ++FPos;
                size_t start = FPos;
                int code = 0;
                while (FPos < FText.size() &&
                       std::isdigit(static_cast<unsigned char>(FText[FPos]))) {
                    code = code * 10 + (FText[FPos] - '0');
                    // Tested after each digit, so code never exceeds 2559 and a long run of digits
                    // cannot overflow the int.
                    if (code > 255) Fail("character code above 255");
                    ++FPos;
                }
                if (FPos == start) Fail("expected a character code after \"#\"");
                FValue += static_cast<char>(code);
                continue;
            }
            ++FPos;  // opening quote
            while (true) {
                if (FPos >= FText.size() || FText[FPos] == '\n') Fail("unterminated string");
                if (FText[FPos] == '\'') {
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                        FValue += '\'';
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                FValue += FText[FPos++];
            }
        }
    }

    // Views, not copies: both texts must outlive the parser. The finished tree holds strings of
    // its own and needs neither.
    std::string_view FDesign;
    std::string_view FText;
    size_t FPos = 0;
    int FLine = 1;
    int FTokenLine = 1;
    TToken FToken = TToken::End;
    std::string FValue;
    // Set by ReadInteger and left as it was by other tokens, so it counts only while FToken is
    // Integer.
    int64_t FInteger = 0;
};

}  // namespace

TDesignObject ParseDesign(std::string_view DesignName, std::string_view Text) {
    return TParser(DesignName, Text).ParseRoot();
}
