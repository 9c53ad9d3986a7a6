// The published interface of classes, and the classes known by name.
#include "forms/Registry.h"

#include <stdexcept>

#include "forms/SysUtils.h"

namespace {

// The classes built so far. Each TClassInfo is a function-local static of its class, so the
// list holds only what the program reaches.
std::vector<const TClassInfo*>& KnownClasses() {
    static std::vector<const TClassInfo*> classes;
    return classes;
}

template <class T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    for (const T& item : list) {
        if (SameText(item.Name, name)) return &item;
    }
    return nullptr;
}

}  // namespace

TClassInfo::TClassInfo(TData Data) : FData(std::move(Data)) {
    if (FindClass(FData.Name) != nullptr) {
        throw std::logic_error("A class named " + FData.Name + " is registered already");
    }
    KnownClasses().push_back(this);
}

TClassInfo::~TClassInfo() {
    auto& classes = KnownClasses();
    std::erase(classes, this);
}

bool TClassInfo::InheritsFrom(const TClassInfo& Other) const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FData.Parent) {
        if (info == &Other) return true;
    }
    return false;
}

const std::string& TClassInfo::DesignName() const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FData.Parent) {
        if (!info->FData.DesignName.empty()) return info->FData.DesignName;
    }
    return FData.DesignName;
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view AName) const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FData.Parent) {
        if (const TPropertyInfo* found = FindByName(info->FData.Properties, AName)) return found;
    }
    return nullptr;
}

const TFieldInfo* TClassInfo::FindField(std::string_view AName) const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FData.Parent) {
        if (const TFieldInfo* found = FindByName(info->FData.Fields, AName)) return found;
    }
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view AName) const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FData.Parent) {
        if (const TMethodInfo* found = FindByName(info->FData.Methods, AName)) return found;
    }
    return nullptr;
}

const TClassInfo* TClassInfo::FindFieldClass(std::string_view AClassName) const {
    for (const TClassInfo* info = this; info != nullptr; info = info->FData.Parent) {
        for (const TFieldInfo& field : info->FData.Fields) {
            if (SameText(field.Class->Name(), AClassName)) return field.Class;
        }
    }
    return nullptr;
}

const TClassInfo* FindClass(std::string_view AClassName) {
    for (const TClassInfo* info : KnownClasses()) {
        if (SameText(info->Name(), AClassName)) return info;
    }
    return nullptr;
}
