// TComponent: ownership (the owner's list in creation order, destruction of owned components),
// names and component state.
#include "forms/Component.h"

#include <algorithm>
#include <stdexcept>

#include "forms/Registry.h"
#include "forms/SysUtils.h"

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    DestroyComponents();
    if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

const TClassInfo& TComponent::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TComponent>("TComponent"));
    return info;
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    }
    return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    if (FOwner == nullptr) return -1;
    auto& list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    if (AName.empty()) return nullptr;
    for (TComponent* component : FComponents) {
        if (SameText(component->FName, AName)) return component;
    }
    return nullptr;
}

void TComponent::SetName(const std::string& Value) {
    if (Value == FName) return;
    if (!Value.empty() && !IsValidIdent(Value)) {
        throw std::invalid_argument("\"" + Value + "\" is not a valid component name");
    }
    if (FOwner != nullptr && !Value.empty()) {
        TComponent* other = FOwner->FindComponent(Value);
        if (other != nullptr && other != this) {
            throw std::invalid_argument("A component named " + Value + " already exists");
        }
    }
    FName = Value;
}

void TComponent::SetDesigning(bool Value) {
    if (Value) {
        FComponentState.Include(csDesigning);
    } else {
        FComponentState.Exclude(csDesigning);
    }
    for (TComponent* component : FComponents) component->SetDesigning(Value);
}

void TComponent::SetLoadingState(bool Value) {
    if (Value) {
        FComponentState.Include(csLoading);
    } else {
        FComponentState.Exclude(csLoading);
    }
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent->FOwner != nullptr) AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it == FComponents.end()) return;
    FComponents.erase(it);
    AComponent->FOwner = nullptr;
    Notification(AComponent, opRemove);
}

void TComponent::DestroyComponents() {
    // The last created goes first, and each one leaves the list before its destructor runs,
    // so that it finds itself without an owner.
    while (!FComponents.empty()) {
        TComponent* component = FComponents.back();
        RemoveComponent(component);
        component->BeforeDestruction();
        delete component;
    }
}

void TComponent::Loaded() {
    SetLoadingState(false);
}

bool TComponent::SetParentComponent(TComponent* AParent) {
    return AParent == FOwner;
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    // A copy: a component may leave the list while it is told.
    std::vector<TComponent*> components = FComponents;
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        if (*it != AComponent) (*it)->Notification(AComponent, Operation);
    }
}

// Down the whole ownership, before anything is destroyed: while an application destroys its
// forms one by one, the windows that go hand the activation on to forms that are to follow,
// and these must already know that they are on their way out.
void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState.Include(csDestroying);
    for (TComponent* component : FComponents) component->Destroying();
}
