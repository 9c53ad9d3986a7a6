// Stored designs: texts of nested `object Name: TClass ... end` blocks with `Property = value`
// lines, registered under their file names (cmake/EmbedDesigns.cmake embeds them at build
// time) and read into a new form. A malformed design is an EDesignError naming the design,
// the line and the cause.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/Registry.h"

class EDesignError : public std::runtime_error {
  public:
    EDesignError(std::string Design, int Line, std::string Cause);  // "<design>, line <n>: <cause>"
    const std::string& Design() const { return FDesign; }
    int Line() const { return FLine; }
    const std::string& Cause() const { return FCause; }

  private:
    std::string FDesign;
    int FLine;
    std::string FCause;
};

// Embedded designs, by file name. Registering a name again replaces its text.
void RegisterDesign(std::string_view Name, std::string_view Text);
const std::string* FindDesign(std::string_view Name);

// Reads a design into `Root`, an object of class `RootClass` that holds nothing yet: the root's
// own properties, then each component in stored order (created with the root as owner, its
// published field set, its properties written through their writers in stored order, events
// bound to the root's published methods by name), then the references to other components;
// then every component's Loaded. On an error the components made so far stay owned by the
// root, which the caller destroys.
void ReadDesign(TComponent& Root, const TClassInfo& RootClass, std::string_view DesignName,
                std::string_view Text);
// Reads the design that RootClass names.
void ReadStoredDesign(TComponent& Root, const TClassInfo& RootClass);
