// Roots of the class library: TObject, the checked cast As<T>, small set types and events
// (methods bound to an object, in the manner of a TMethod: code plus the object it runs on).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>

class TObject {
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();
};

// Raised by As<T> when an object is not of the class asked for.
class EInvalidCast : public std::runtime_error {
  public:
    EInvalidCast();  // what() is "Invalid class typecast"
};

// `object as T`: nullptr passes through; an object of another class raises EInvalidCast.
template <class T>
T* As(TObject* object) {
    if (object == nullptr) return nullptr;
    T* result = dynamic_cast<T*>(object);
    if (result == nullptr) throw EInvalidCast();
    return result;
}

// `object is T`.
template <class T>
bool Is(const TObject* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

// A set of the values of an enumeration E (at most 32 values, numbered from 0), as a Pascal
// `set of E`.
template <class E>
class TSet {
  public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E item : items) Include(item);
    }
    static constexpr TSet FromBits(uint32_t bits) {
        TSet result;
        result.FBits = bits;
        return result;
    }
    constexpr uint32_t Bits() const { return FBits; }
    constexpr bool Contains(E item) const { return (FBits & Bit(item)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& Include(E item) {
        FBits |= Bit(item);
        return *this;
    }
    constexpr TSet& Exclude(E item) {
        FBits &= ~Bit(item);
        return *this;
    }
    friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.FBits | b.FBits); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.FBits & ~b.FBits); }
    friend constexpr TSet operator*(TSet a, TSet b) { return FromBits(a.FBits & b.FBits); }
    friend constexpr bool operator==(TSet, TSet) = default;

  private:
    static constexpr uint32_t Bit(E item) { return uint32_t{1} << static_cast<unsigned>(item); }
    uint32_t FBits = 0;
};

// A method bound to an object. Assignable, comparable (two events are equal when they call
// the same method on the same object; two unassigned events are equal) and callable.
// Calling an unassigned event is a programming error and throws std::logic_error; callers
// test Assigned() first, as the convention "an unassigned event is skipped" asks.
template <class... Args>
struct TEvent {
    TObject* Data = nullptr;
    void (TObject::*Code)(Args...) = nullptr;

    TEvent() = default;
    // `object` may be of a class derived from the method's.
    template <class T, class U>
    requires std::is_base_of_v<T, U> TEvent(U* object, void (T::*method)(Args...))
        : Data(static_cast<T*>(object)), Code(static_cast<void (TObject::*)(Args...)>(method)) {}

    bool Assigned() const { return Code != nullptr; }
    void operator()(Args... args) const {
        if (Code == nullptr) throw std::logic_error("unassigned event called");
        (Data->*Code)(args...);
    }
    friend bool operator==(const TEvent&, const TEvent&) = default;
};

using TNotifyEvent = TEvent<TObject*>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The shift state is a set of a scoped enumeration, so that its members (written
// TShiftStateItem::ssLeft, ...) never collide with other ss... names, such as the sides of
// the desktop toolbar component.
enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
