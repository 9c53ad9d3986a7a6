// The published interface of classes: for each class its name, how to create it, and the
// properties, fields and methods that a stored design may name. Each class builds its
// TClassInfo once, in its own source file, in a static ClassInfo() function; building it
// registers the class under its name. A form's ClassInfo names its published fields, and so
// reaches (and registers) the class of every component that its design holds, however the
// program is linked.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "forms/Component.h"

// A named value: an enumeration's value (ssLeft), or a name that an integer property also
// takes (clBlack, DEFAULT_CHARSET).
struct TIdent {
    std::string Name;
    int64_t Value;
};
using TIdentList = std::vector<TIdent>;

enum class TPropertyKind { Integer, Boolean, String, Enumeration, Set, Reference, Event, Object };

struct TPropertyInfo {
    std::string Name;
    TPropertyKind Kind = TPropertyKind::Integer;
    int64_t Min = 0;  // Integer: the writer's range
    int64_t Max = 0;
    TIdentList Idents;        // Enumeration, Set: its values; Integer: names it takes
    std::string TargetClass;  // Reference: the class the component must be of
    const TClassInfo* ObjectClass = nullptr;              // Object: the sub-object's class
    std::type_index EventType = typeid(void);             // Event: the TEvent<...> type
    std::function<void(TObject&, int64_t)> WriteOrdinal;  // Integer, Boolean, Enumeration, Set
    std::function<void(TObject&, const std::string&)> WriteString;
    std::function<bool(TObject&, TComponent*)> WriteReference;  // false: not a TargetClass
    std::function<void(TObject&, const std::any&)> WriteEvent;  // the any holds EventType
    std::function<TObject*(TObject&)> SubObject;
};

// A published field of a form, set to the component of the same name.
struct TFieldInfo {
    std::string Name;
    const TClassInfo* Class = nullptr;
    std::function<bool(TObject&, TComponent*)> Assign;  // false: the component is not a Class
};

// A published method of a form, bound by name to events of its components.
struct TMethodInfo {
    std::string Name;
    std::type_index EventType = typeid(void);
    std::function<std::any(TObject&)> Bind;  // a TEvent of EventType calling it on the form
};

class TClassInfo {
  public:
    struct TData {
        std::string Name;
        const TClassInfo* Parent = nullptr;
        std::function<TComponent*(TComponent*)> Create;  // empty for classes not made by designs
        std::string DesignName;
        std::vector<TPropertyInfo> Properties;
        std::vector<TFieldInfo> Fields;
        std::vector<TMethodInfo> Methods;
    };
    // Registers the class under its name; a second class of the same name is a
    // std::logic_error.
    explicit TClassInfo(TData Data);
    ~TClassInfo();
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const std::string& Name() const { return FData.Name; }
    const TClassInfo* Parent() const { return FData.Parent; }
    bool InheritsFrom(const TClassInfo& Other) const;
    bool CanCreate() const { return static_cast<bool>(FData.Create); }
    TComponent* Create(TComponent* AOwner) const { return FData.Create(AOwner); }
    // The stored design read when a form of this class is created ("" for none; inherited).
    const std::string& DesignName() const;

    // Case-insensitive lookups, in this class first and then in its ancestors.
    const TPropertyInfo* FindProperty(std::string_view AName) const;
    const TFieldInfo* FindField(std::string_view AName) const;
    const TMethodInfo* FindMethod(std::string_view AName) const;
    // The class of one of the published fields, by class name.
    const TClassInfo* FindFieldClass(std::string_view AClassName) const;

    const std::vector<TPropertyInfo>& Properties() const { return FData.Properties; }

  private:
    TData FData;
};

// The classes built so far, by name (case-insensitive).
const TClassInfo* FindClass(std::string_view AClassName);

// Builds the TData of class C:
//   static const TClassInfo info(TClassBuilder<TButton>("TButton", TWinControl::ClassInfo())
//                                    .String("Caption", &TButton::SetCaption)
//                                    .Event("OnClick", &TButton::SetOnClick));
// Writers are member functions of C or of one of its bases, or callables taking C&.
template <class C>
class TClassBuilder {
  public:
    explicit TClassBuilder(std::string AName, const TClassInfo* AParent = nullptr) {
        FData.Name = std::move(AName);
        FData.Parent = AParent;
        if constexpr (std::is_constructible_v<C, TComponent*> && !std::is_abstract_v<C>) {
            FData.Create = [](TComponent* owner) -> TComponent* { return new C(owner); };
        }
    }
    TClassBuilder(std::string AName, const TClassInfo& AParent)
        : TClassBuilder(std::move(AName), &AParent) {}

    // Hands the data over; the builder is spent afterwards.
    operator TClassInfo::TData() { return std::move(FData); }

    TClassBuilder& Design(std::string FileName) {
        FData.DesignName = std::move(FileName);
        return *this;
    }

    template <class B, class V>
    TClassBuilder& Integer(std::string AName, void (B::*Writer)(V), TIdentList AlsoNamed = {}) {
        using T = std::decay_t<V>;
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
        return Integer(
            std::move(AName), [Writer](C& c, int64_t v) { (c.*Writer)(static_cast<T>(v)); },
            static_cast<int64_t>(std::numeric_limits<T>::min()),
            static_cast<int64_t>(std::numeric_limits<T>::max()), std::move(AlsoNamed));
    }
    TClassBuilder& Integer(std::string AName, std::function<void(C&, int64_t)> Writer, int64_t AMin,
                           int64_t AMax, TIdentList AlsoNamed = {}) {
        TPropertyInfo& p = Add(std::move(AName), TPropertyKind::Integer);
        p.Min = AMin;
        p.Max = AMax;
        p.Idents = std::move(AlsoNamed);
        p.WriteOrdinal = [Writer](TObject& o, int64_t v) { Writer(static_cast<C&>(o), v); };
        return *this;
    }

    template <class B>
    TClassBuilder& Boolean(std::string AName, void (B::*Writer)(bool)) {
        return Boolean(std::move(AName), [Writer](C& c, bool v) { (c.*Writer)(v); });
    }
    TClassBuilder& Boolean(std::string AName, std::function<void(C&, bool)> Writer) {
        TPropertyInfo& p = Add(std::move(AName), TPropertyKind::Boolean);
        p.WriteOrdinal = [Writer](TObject& o, int64_t v) { Writer(static_cast<C&>(o), v != 0); };
        return *this;
    }

    template <class B, class S>
    TClassBuilder& String(std::string AName, void (B::*Writer)(S)) {
        return String(std::move(AName), [Writer](C& c, const std::string& v) { (c.*Writer)(v); });
    }
    TClassBuilder& String(std::string AName, std::function<void(C&, const std::string&)> Writer) {
        TPropertyInfo& p = Add(std::move(AName), TPropertyKind::String);
        p.WriteString = [Writer](TObject& o, const std::string& v) {
            Writer(static_cast<C&>(o), v);
        };
        return *this;
    }

    template <class B, class E>
    TClassBuilder& Enumeration(std::string AName, void (B::*Writer)(E), TIdentList Names) {
        using T = std::decay_t<E>;
        static_assert(std::is_enum_v<T>);
        TPropertyInfo& p = Add(std::move(AName), TPropertyKind::Enumeration);
        p.Idents = std::move(Names);
        p.WriteOrdinal = [Writer](TObject& o, int64_t v) {
            (static_cast<C&>(o).*Writer)(static_cast<T>(v));
        };
        return *this;
    }

    template <class B, class S>
    TClassBuilder& Set(std::string AName, void (B::*Writer)(S), TIdentList Names) {
        using T = std::decay_t<S>;
        TPropertyInfo& p = Add(std::move(AName), TPropertyKind::Set);
        p.Idents = std::move(Names);
        p.WriteOrdinal = [Writer](TObject& o, int64_t v) {
            (static_cast<C&>(o).*Writer)(T::FromBits(static_cast<uint32_t>(v)));
        };
        return *this;
    }

    template <class B, class T>
    TClassBuilder& Reference(std::string AName, void (B::*Writer)(T*)) {
        TPropertyInfo& p = Add(std::move(AName), TPropertyKind::Reference);
        p.TargetClass = T::ClassInfo().Name();
        p.WriteReference = [Writer](TObject& o, TComponent* target) {
            T* typed = dynamic_cast<T*>(target);
            if (target != nullptr && typed == nullptr) return false;
            (static_cast<C&>(o).*Writer)(typed);
            return true;
        };
        return *this;
    }

    template <class B, class E>
    TClassBuilder& Event(std::string AName, void (B::*Writer)(E)) {
        using T = std::decay_t<E>;
        TPropertyInfo& p = Add(std::move(AName), TPropertyKind::Event);
        p.EventType = typeid(T);
        p.WriteEvent = [Writer](TObject& o, const std::any& event) {
            (static_cast<C&>(o).*Writer)(std::any_cast<T>(event));
        };
        return *this;
    }

    template <class B, class S>
    TClassBuilder& Object(std::string AName, S* (B::*Getter)()) {
        TPropertyInfo& p = Add(std::move(AName), TPropertyKind::Object);
        p.ObjectClass = &S::ClassInfo();
        p.SubObject = [Getter](TObject& o) -> TObject* { return (static_cast<C&>(o).*Getter)(); };
        return *this;
    }

    template <class T>
    TClassBuilder& Field(std::string AName, T* C::*AField) {
        FData.Fields.push_back(TFieldInfo{std::move(AName), &T::ClassInfo(),
                                          [AField](TObject& root, TComponent* component) {
                                              T* typed = dynamic_cast<T*>(component);
                                              if (typed == nullptr) return false;
                                              static_cast<C&>(root).*AField = typed;
                                              return true;
                                          }});
        return *this;
    }

    template <class B, class... A>
    TClassBuilder& Method(std::string AName, void (B::*AMethod)(A...)) {
        static_assert(std::is_base_of_v<B, C>);
        FData.Methods.push_back(
            TMethodInfo{std::move(AName), typeid(TEvent<A...>), [AMethod](TObject& root) {
                            B* object = &static_cast<C&>(root);
                            return std::any(TEvent<A...>(object, AMethod));
                        }});
        return *this;
    }

  private:
    TPropertyInfo& Add(std::string AName, TPropertyKind AKind) {
        TPropertyInfo& p = FData.Properties.emplace_back();
        p.Name = std::move(AName);
        p.Kind = AKind;
        return p;
    }

    TClassInfo::TData FData;
};
