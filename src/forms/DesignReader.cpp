// Reads a stored design into a new form: creates the components in stored order, writes
// their properties through the registered writers, binds events to the form's published
// methods and resolves references to components once every component exists.
#include "forms/DesignReader.h"

#include <map>
#include <stdexcept>

#include "forms/Application.h"
#include "forms/DesignParser.h"
#include "forms/Menus.h"
#include "forms/Spin.h"
#include "forms/StdCtrls.h"
#include "forms/SysUtils.h"
#include "forms/Timer.h"

// Builds a form's components from design text. RegisterDesign stores the text under a name,
// ReadStoredDesign looks it up by the name the form's class gives, and ReadDesign parses it whole
// before TDesignReader walks the tree. Property values are written as the walk reaches them,
// except component references, which wait in FReferences because they may name components further
// down. Once those are set, each component gets its Loaded call. Mistakes found in the design
// surface as an EDesignError carrying the design's name, the line and the cause.
EDesignError::EDesignError(std::string Design, int Line, std::string Cause)
    : std::runtime_error(Design + ", line " + std::to_string(Line) + ": " + Cause),
      FDesign(std::move(Design)),
      FLine(Line),
      FCause(std::move(Cause)) {}

namespace {

// A function-local static is built on first use, so designs can be registered during the static
// initialisation of other source files. std::less<> lets FindDesign search with a string_view
// without building a string.
std::map<std::string, std::string, std::less<>>& Designs() {
    static std::map<std::string, std::string, std::less<>> designs;
    return designs;
}

// The library's own classes are known by name whatever the program uses of them.
void RegisterLibraryClasses() {
    TComponent::ClassInfo();
    TTimer::ClassInfo();
    TPopupMenu::ClassInfo();
    TMenuItem::ClassInfo();
    TForm::ClassInfo();
    TButton::ClassInfo();
    TCheckBox::ClassInfo();
    TGroupBox::ClassInfo();
    TEdit::ClassInfo();
    TLabel::ClassInfo();
    TSpinEdit::ClassInfo();
}

std::string Names(const TIdentList& idents) {
    std::string names;
    for (const TIdent& ident : idents) names += (names.empty() ? "" : ", ") + ident.Name;
    return names;
}

const TIdent* FindIdent(const TIdentList& idents, std::string_view name) {
    for (const TIdent& ident : idents) {
        if (SameText(ident.Name, name)) return &ident;
    }
    return nullptr;
}

}  // namespace

// Registering a name again replaces its text. Both arguments are copied, so the caller's buffers
// need not last.
void RegisterDesign(std::string_view Name, std::string_view Text) {
    Designs()[std::string(Name)] = std::string(Text);
}

// The match is exact, case included. The pointer stays valid while other designs are added, as map
// nodes do not move, but registering the same name again changes the text it points to.
const std::string* FindDesign(std::string_view Name) {
    auto it = Designs().find(Name);
    return it == Designs().end() ? nullptr : &it->second;
}

// Serves a single Read: FLoaded, FLoadedLines and FReferences fill during the walk and are not
// cleared afterwards, so each design takes a new reader.
class TDesignReader {
  public:
    TDesignReader(TComponent& Root, const TClassInfo& RootClass, std::string_view Design)
        : FRoot(Root), FRootClass(RootClass), FDesign(Design) {}

    void Read(const TDesignObject& root) {
        if (!SameText(root.ClassName, FRootClass.Name())) {
            Fail(root.Line,
                 "the design is of class " + root.ClassName + ", not " + FRootClass.Name());
        }
        FRootDesignName = root.Name;
        Begin(FRoot, root, UniqueRootName(root.Name));
        WriteProperties(FRoot, FRootClass, root);
        for (const TDesignObject& child : root.Children) ReadObject(child, FRoot);
        ResolveReferences();
        // Comes last, so that Loaded runs with the references already set. FLoaded holds the root
        // first and each parent before its children, and they finish in that order.
        for (size_t i = 0; i < FLoaded.size(); ++i) FinishLoading(i);
    }

  private:
    // A postponed assignment. Target and Property are plain pointers, so the object and the
    // property's description must stay in place until ResolveReferences has run.
    struct TReference {
        TObject* Target;
        const TPropertyInfo* Property;
        std::string Name;
        int Line;
    };

    [[noreturn]] void Fail(int line, const std::string& cause) const {
        throw EDesignError(FDesign, line, cause);
    }

    // A second form made from the same design takes the name with _1, _2, ... added, so that
    // the names in the owner's list stay unique.
    std::string UniqueRootName(const std::string& name) const {
        TComponent* owner = FRoot.Owner();
        std::string unique = name;
        // Without an owner there is no list to clash with and the name is kept. With Form1 and
        // Form1_1 both taken, the loop settles on Form1_2.
        for (int i = 1; owner != nullptr && owner->FindComponent(unique) != nullptr; ++i) {
            unique = name + "_" + std::to_string(i);
        }
        return unique;
    }

    // What a component does once the whole design is in (a form scales itself to the screen)
    // can fail as well; that is an error of the design too, at the component's line.
    void FinishLoading(size_t index) {
        TComponent& component = *FLoaded[index];
        try {
            component.Loaded();
        } catch (const EDesignError&) {
            // Already carries a design and a line. EDesignError is a std::exception too, so the
            // handler below would otherwise wrap it in a second message.
            throw;
        } catch (const std::exception& error) {
            Fail(FLoadedLines[index], "finishing " + component.Name() + ": " + error.what());
        }
    }

    // The loading state goes on before the name is set or any property is written. FLoaded and
    // FLoadedLines grow together here, since FinishLoading uses one index for both.
    void Begin(TComponent& component, const TDesignObject& object, const std::string& name) {
        component.SetLoadingState(true);
        FLoaded.push_back(&component);
        FLoadedLines.push_back(object.Line);
        try {
            component.SetName(name);
        } catch (const std::invalid_argument& error) {
            Fail(object.Line, error.what());
        }
    }

    const TClassInfo& ClassOf(const TDesignObject& object) const {
        // The classes known to the form itself come first, so they win over a registered class of
        // the same name.
        const TClassInfo* info = FRootClass.FindFieldClass(object.ClassName);
        if (info == nullptr) info = FindClass(object.ClassName);
        if (info == nullptr) Fail(object.Line, "unknown class " + object.ClassName);
        if (!info->CanCreate()) {
            Fail(object.Line, "class " + info->Name() + " cannot be created from a design");
        }
        return *info;
    }

    void ReadObject(const TDesignObject& object, TComponent& parent) {
        const TClassInfo& info = ClassOf(object);
        TComponent* component = nullptr;
        try {
            // The form is passed to Create for nested components too, and the nesting is expressed
            // through SetParentComponent alone. ResolveReferences accordingly looks names up on
            // FRoot only.
            component = info.Create(&FRoot);
        } catch (const std::exception& error) {
            Fail(object.Line, "creating " + object.Name + ": " + error.what());
        }
        Begin(*component, object, object.Name);
        // A form need not have a field of this name; the component is made all the same. A field
        // that does exist must accept the component, or the read fails.
        if (const TFieldInfo* field = FRootClass.FindField(object.Name)) {
            if (!field->Assign(FRoot, component)) {
                Fail(object.Line, object.Name + " is a " + info.Name() + ", but the field " +
                                      field->Name + " is of class " + field->Class->Name());
            }
        }
        // Done before the properties are written and the children read, so the writers meet a
        // component that has its parent, and each child is placed inside one that is itself in
        // place.
        if (!component->SetParentComponent(&parent)) {
            Fail(object.Line,
                 object.Name + " (" + info.Name() + ") cannot be placed inside " + parent.Name());
        }
        WriteProperties(*component, info, object);
        for (const TDesignObject& child : object.Children) ReadObject(child, *component);
    }

    void WriteProperties(TObject& target, const TClassInfo& info, const TDesignObject& object) {
        for (const TDesignProperty& property : object.Properties) {
            WriteProperty(target, info, property);
        }
    }

    void WriteProperty(TObject& target, const TClassInfo& info, const TDesignProperty& property) {
        TObject* object = &target;
        const TClassInfo* objectClass = &info;
        std::string_view path = property.Name;
        // Font.Name: every part but the last names a sub-object.
        for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
            std::string_view part = path.substr(0, dot);
            const TPropertyInfo* found = objectClass->FindProperty(part);
            if (found == nullptr) NoProperty(property, *objectClass, part);
            if (found->Kind != TPropertyKind::Object) {
                Fail(property.Line, std::string(part) + " of " + objectClass->Name() +
                                        " has no properties of its own");
            }
            object = found->SubObject(*object);
            objectClass = found->ObjectClass;
            // For Font.Name the dot is at index 4: part is Font, removing 5 characters leaves
            // Name, and with no dot remaining the loop ends. Name is then looked up in the class
            // of the sub-object.
            path.remove_prefix(dot + 1);
        }
        const TPropertyInfo* found = objectClass->FindProperty(path);
        if (found == nullptr) NoProperty(property, *objectClass, path);
        try {
            Write(*object, *found, property);
        } catch (const EDesignError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(property.Line, "writing " + property.Name + ": " + error.what());
        }
    }

    [[noreturn]] void NoProperty(const TDesignProperty& property, const TClassInfo& info,
                                 std::string_view name) const {
        Fail(property.Line, info.Name() + " has no property " + std::string(name));
    }

    // The property's declared kind picks the branch, and a value of the wrong form is refused
    // before any writer is called: a Boolean property takes True but neither 1 nor 'True'.
    void Write(TObject& object, const TPropertyInfo& info, const TDesignProperty& property) {
        const TDesignValue& value = property.Value;
        using TKind = TDesignValue::TKind;
        switch (info.Kind) {
            case TPropertyKind::Integer:
                info.WriteOrdinal(object, IntegerOf(info, property));
                return;
            case TPropertyKind::Boolean:
                if (value.Kind == TKind::Identifier && SameText(value.Text, "True")) {
                    info.WriteOrdinal(object, 1);
                } else if (value.Kind == TKind::Identifier && SameText(value.Text, "False")) {
                    info.WriteOrdinal(object, 0);
                } else {
                    Fail(property.Line, info.Name + " takes True or False");
                }
                return;
            case TPropertyKind::String:
                if (value.Kind != TKind::String) Fail(property.Line, info.Name + " takes a string");
                info.WriteString(object, value.Text);
                return;
            case TPropertyKind::Enumeration:
                info.WriteOrdinal(object, IdentOf(info, property, value.Text, value.Kind));
                return;
            case TPropertyKind::Set:
                info.WriteOrdinal(object, SetOf(info, property));
                return;
            case TPropertyKind::Reference:
                if (value.Kind != TKind::Identifier) {
                    Fail(property.Line, info.Name + " takes the name of a component");
                }
                // For a dotted property name, the address kept is that of the sub-object, not of
                // the component it belongs to.
                FReferences.push_back(TReference{&object, &info, value.Text, property.Line});
                return;
            case TPropertyKind::Event:
                BindEvent(object, info, property);
                return;
            case TPropertyKind::Object:
                Fail(property.Line, info.Name + " is set through its own properties, as " +
                                        info.Name + ".Name = ...");
        }
    }

    // An identifier is accepted only where the property has named values, and its number passes
    // the same range test as a literal. Both bounds are inclusive: with 0 to 100, 100 passes and
    // 101 fails.
    int64_t IntegerOf(const TPropertyInfo& info, const TDesignProperty& property) const {
        const TDesignValue& value = property.Value;
        int64_t number = value.Integer;
        if (value.Kind == TDesignValue::TKind::Identifier && !info.Idents.empty()) {
            const TIdent* ident = FindIdent(info.Idents, value.Text);
            if (ident == nullptr) {
                Fail(property.Line, value.Text + " is not a value of " + info.Name);
            }
            number = ident->Value;
        } else if (value.Kind != TDesignValue::TKind::Integer) {
            Fail(property.Line, info.Name + " takes a whole number");
        }
        if (number < info.Min || number > info.Max) {
            Fail(property.Line, std::to_string(number) + " is out of range for " + info.Name +
                                    " (" + std::to_string(info.Min) + " to " +
                                    std::to_string(info.Max) + ")");
        }
        return number;
    }

    // `kind` keeps a quoted string from matching a name by its text. SetOf can pass Identifier
    // outright, because the parser lets only identifiers into a set.
    int64_t IdentOf(const TPropertyInfo& info, const TDesignProperty& property,
                    const std::string& name, TDesignValue::TKind kind) const {
        const TIdent* ident =
            kind == TDesignValue::TKind::Identifier ? FindIdent(info.Idents, name) : nullptr;
        if (ident == nullptr) {
            std::string given = kind == TDesignValue::TKind::Identifier ? name : "this value";
            Fail(property.Line,
                 given + " is not a value of " + info.Name + " (" + Names(info.Idents) + ")");
        }
        return ident->Value;
    }

    int64_t SetOf(const TPropertyInfo& info, const TDesignProperty& property) const {
        if (property.Value.Kind != TDesignValue::TKind::Set) {
            Fail(property.Line, info.Name + " takes a set, as [" +
                                    (info.Idents.empty() ? "" : info.Idents[0].Name) + "]");
        }
        int64_t bits = 0;
        for (const std::string& item : property.Value.Items) {
            // The ident's value is a bit position: members with values 0 and 3 give 1 + 8 = 9.
            // Repeating a member changes nothing, and [] gives 0.
            bits |= int64_t{1} << IdentOf(info, property, item, TDesignValue::TKind::Identifier);
        }
        return bits;
    }

    void BindEvent(TObject& object, const TPropertyInfo& info, const TDesignProperty& property) {
        const TDesignValue& value = property.Value;
        if (value.Kind != TDesignValue::TKind::Identifier) {
            Fail(property.Line, info.Name + " takes the name of a method of " + FRootClass.Name());
        }
        // Handlers are sought in the root's class and bound to FRoot, whichever component has the
        // event. The root exists from the start, so unlike a reference this needs no postponing.
        const TMethodInfo* method = FRootClass.FindMethod(value.Text);
        if (method == nullptr) {
            Fail(property.Line, FRootClass.Name() + " has no published method " + value.Text);
        }
        if (method->EventType != info.EventType) {
            Fail(property.Line, "method " + method->Name + " does not fit event " + info.Name +
                                    ": their parameters differ");
        }
        info.WriteEvent(object, method->Bind(FRoot));
    }

    void ResolveReferences() {
        for (const TReference& reference : FReferences) {
            // Either name leads to the form: a second form may have been renamed Form1_1 while its
            // design still says Form1. The root is tested first, so it wins over a component of
            // the same name.
            bool root =
                SameText(reference.Name, FRoot.Name()) || SameText(reference.Name, FRootDesignName);
            TComponent* target = root ? &FRoot : FRoot.FindComponent(reference.Name);
            if (target == nullptr) {
                Fail(reference.Line, reference.Property->Name + " names " + reference.Name +
                                         ", which the design does not hold");
            }
            if (!reference.Property->WriteReference(*reference.Target, target)) {
                Fail(reference.Line,
                     reference.Name + " is not a " + reference.Property->TargetClass);
            }
        }
    }

    TComponent& FRoot;
    const TClassInfo& FRootClass;
    std::string FDesign;
    std::string FRootDesignName;
    std::vector<TComponent*> FLoaded;
    std::vector<int> FLoadedLines;  // the line of each component in FLoaded
    std::vector<TReference> FReferences;
};

void ReadDesign(TComponent& Root, const TClassInfo& RootClass, std::string_view DesignName,
                std::string_view Text) {
    // Must precede Read, where ClassOf looks class names up with FindClass.
    RegisterLibraryClasses();
    // The whole text is parsed before the reader starts, so a syntax error throws while Root is
    // still untouched.
    TDesignObject tree = ParseDesign(DesignName, Text);
    TDesignReader(Root, RootClass, DesignName).Read(tree);
}

void ReadStoredDesign(TComponent& Root, const TClassInfo& RootClass) {
    const std::string& name = RootClass.DesignName();
    // No text has been read at this point, so the errors here and below give 0 as their line.
    if (name.empty())
        throw EDesignError(RootClass.Name(), 0,
                           "the class names no stored design (a form built in code is created with "
                           "CreateNewForm)");
    const std::string* text = FindDesign(name);
    if (text == nullptr) throw EDesignError(name, 0, "no design of this name is embedded");
    ReadDesign(Root, RootClass, name, *text);
}
