// The text of a stored design as a tree: nested objects with their properties, each with the
// line it stands on. Parsing checks the form of the text only; what the names mean is the
// reader's affair.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TDesignValue {
    enum class TKind { Integer, String, Identifier, Set };
    TKind Kind = TKind::Integer;
    int64_t Integer = 0;
    std::string Text;                // String: the text; Identifier: the name
    std::vector<std::string> Items;  // Set: its names
};

struct TDesignProperty {
    std::string Name;  // possibly dotted: Font.Name
    TDesignValue Value;
    int Line = 0;
};

struct TDesignObject {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TDesignProperty> Properties;
    std::vector<TDesignObject> Children;
};

// How deep objects may nest in a design: far beyond any form's, and shallow enough that
// neither the parser nor the reader can run out of stack on a malicious or broken design.
inline constexpr int MaxDesignDepth = 64;

// Throws EDesignError naming `DesignName` and the line for text that is not a design, or for
// objects nested deeper than MaxDesignDepth.
TDesignObject ParseDesign(std::string_view DesignName, std::string_view Text);
