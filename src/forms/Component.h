// TPersistent and TComponent: objects with an owner that destroys them, a name, and a state
// (loading from a stored design, living in a designer, being destroyed).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/Classes.h"

class TPersistent : public TObject {};

class TClassInfo;

enum TComponentStateItem { csLoading, csDesigning, csDestroying };
using TComponentState = TSet<TComponentStateItem>;
enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
  public:
    // Enters the owner's list of components (at its end) when there is an owner, and takes
    // over the owner's design mode.
    explicit TComponent(TComponent* AOwner);
    // Destroys the owned components, the last created first, each taken out of this list
    // (its Owner() then reads nullptr) before it is destroyed; then leaves the owner's list.
    ~TComponent() override;

    static const TClassInfo& ClassInfo();

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;  // std::out_of_range outside 0..count-1
    int ComponentIndex() const;               // place in the owner's list, -1 without owner
    TComponent* FindComponent(std::string_view AName) const;  // case-insensitive, as names are

    const std::string& Name() const { return FName; }
    // A name is empty or an identifier, unique (case-insensitively) among the owner's
    // components; anything else throws std::invalid_argument.
    void SetName(const std::string& Value);

    TComponentState ComponentState() const { return FComponentState; }
    // Design mode, for form designers and tests: passes down to the owned components, and
    // components inserted later take it over.
    void SetDesigning(bool Value);

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Destroys the owned components, the last created first, each told BeforeDestruction
    // first.
    void DestroyComponents();
    // Called by the owner just before it destroys this component, while the whole object,
    // derived classes included, still stands: what may call back into it (window messages)
    // is undone here. Destroying it by other means skips this.
    virtual void BeforeDestruction() {}

    // Called on every component of a stored design once the whole design has been read and
    // its references resolved; clears csLoading.
    virtual void Loaded();
    // A stored design nests this component inside `AParent`: controls take it as their
    // parent, menu items join their menu. Returns false when this kind of nesting makes no
    // sense (the reader reports it).
    virtual bool SetParentComponent(TComponent* AParent);
    // Told to the owner, and through it to every owned component, when a component enters or
    // leaves the owner's list, so that references to a leaving component can be dropped.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

  protected:
    // Sets csDestroying here and in every owned component, all the way down; events are no
    // longer raised.
    void Destroying();

  private:
    friend class TDesignReader;
    void SetLoadingState(bool Value);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::string FName;
    TComponentState FComponentState;
};
