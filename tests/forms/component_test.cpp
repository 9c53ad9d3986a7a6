// Components: the owner's list, destruction order, the checked cast, events and sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ProbeForm.h"
#include "forms/Component.h"

namespace {

// Writes into a shared log when it is destroyed: its name, whether it still had an owner,
// and how many components its former owner still held.
class TWitness : public TComponent {
  public:
    TWitness(TComponent* AOwner, const std::string& AName, std::vector<std::string>& ALog)
        : TComponent(AOwner), FLog(ALog) {
        SetName(AName);
        FFormerOwner = AOwner;
    }
    ~TWitness() override {
        std::string entry = Name() + (Owner() == nullptr ? " without owner" : " still owned");
        if (FFormerOwner != nullptr) {
            entry += ", owner holds " + std::to_string(FFormerOwner->ComponentCount());
        }
        FLog.push_back(entry);
    }

  private:
    std::vector<std::string>& FLog;
    TComponent* FFormerOwner = nullptr;
};

TEST(ComponentTest, DestroysOwnedComponentsLastFirstEachOutOfTheListBeforehand) {
    std::vector<std::string> log;
    auto* owner = new TComponent(nullptr);
    new TWitness(owner, "First", log);
    new TWitness(owner, "Second", log);
    auto* third = new TWitness(owner, "Third", log);
    new TWitness(third, "Inner", log);
    ASSERT_EQ(owner->ComponentCount(), 3);
    delete owner;
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "Third without owner, owner holds 2", "Inner without owner, owner holds 0",
                  "Second without owner, owner holds 1", "First without owner, owner holds 0"}));
}

// Destroyed last-created first, so it sees the others while they still exist.
class TLookout : public TComponent {
  public:
    TLookout(TComponent* AOwner, std::vector<const TComponent*> AWatched, std::vector<bool>& ASeen)
        : TComponent(AOwner), FWatched(std::move(AWatched)), FSeen(ASeen) {}
    ~TLookout() override {
        for (const TComponent* component : FWatched) {
            FSeen.push_back(component->ComponentState().Contains(csDestroying));
        }
    }

  private:
    std::vector<const TComponent*> FWatched;
    std::vector<bool>& FSeen;
};

// An owner's end reaches every component it owns, all the way down, before the first goes:
// whatever one of them does while the others go (a form's window handing the activation on)
// finds the rest marked as on their way out.
TEST(ComponentTest, AnOwnersEndMarksEveryOwnedComponentBeforeAnyGoes) {
    std::vector<bool> seen;
    auto* owner = new TComponent(nullptr);
    auto* first = new TComponent(owner);
    auto* inner = new TComponent(first);
    new TLookout(owner, {first, inner}, seen);
    delete owner;
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST(ComponentTest, AComponentDestroyedAloneLeavesItsOwnersList) {
    std::vector<std::string> log;
    TComponent owner(nullptr);
    auto* first = new TWitness(&owner, "First", log);
    auto* second = new TWitness(&owner, "Second", log);
    delete first;
    EXPECT_EQ(log, (std::vector<std::string>{"First still owned, owner holds 2"}));
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), second);
    EXPECT_EQ(second->ComponentIndex(), 0);
}

TEST(ComponentTest, AWrongOwnerIsAnInvalidCastAndLeavesNothingInTheOwnersList) {
    TComponent owner(nullptr);
    try {
        new TRecorder(&owner);
        FAIL() << "a TRecorder accepted an owner that is not a TProbeForm";
    } catch (const EInvalidCast& error) {
        EXPECT_STREQ(error.what(), "Invalid class typecast");
    }
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(ComponentTest, AsPassesNullAndTheRightClassThrough) {
    TComponent component(nullptr);
    EXPECT_EQ(As<TComponent>(nullptr), nullptr);
    EXPECT_EQ(As<TPersistent>(&component), &component);
    EXPECT_THROW(As<TRecorder>(&component), EInvalidCast);
    EXPECT_TRUE(Is<TComponent>(&component));
    EXPECT_FALSE(Is<TRecorder>(&component));
}

TEST(ComponentTest, NamesAreIdentifiersUniqueAmongTheOwnersComponents) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Button1");
    EXPECT_THROW(b->SetName("BUTTON1"), std::invalid_argument);
    EXPECT_THROW(b->SetName("1Button"), std::invalid_argument);
    b->SetName("Button2");
    EXPECT_EQ(owner.FindComponent("button2"), b);
    EXPECT_EQ(owner.FindComponent("Button3"), nullptr);
}

TEST(ComponentTest, DesignModePassesToOwnedComponentsAndToThoseInsertedLater) {
    TComponent owner(nullptr);
    auto* before = new TComponent(&owner);
    owner.SetDesigning(true);
    auto* after = new TComponent(&owner);
    EXPECT_TRUE(before->ComponentState().Contains(csDesigning));
    EXPECT_TRUE(after->ComponentState().Contains(csDesigning));
    owner.SetDesigning(false);
    EXPECT_FALSE(after->ComponentState().Contains(csDesigning));
}

// ---- Events and sets ----

class TTarget : public TObject {
  public:
    void Hit(TObject* Sender) { Hits.push_back(Sender); }
    void Other(TObject*) {}
    std::vector<TObject*> Hits;
};

TEST(EventTest, IsAssignableComparableAndCallable) {
    TTarget a;
    TTarget b;
    TNotifyEvent none;
    TNotifyEvent hitA(&a, &TTarget::Hit);
    EXPECT_FALSE(none.Assigned());
    EXPECT_TRUE(hitA.Assigned());
    EXPECT_EQ(none, TNotifyEvent());
    EXPECT_EQ(hitA, TNotifyEvent(&a, &TTarget::Hit));
    EXPECT_NE(hitA, TNotifyEvent(&b, &TTarget::Hit));
    EXPECT_NE(hitA, TNotifyEvent(&a, &TTarget::Other));
    TNotifyEvent saved = hitA;  // chained and put back, as a handler is
    saved(&b);
    EXPECT_EQ(a.Hits, (std::vector<TObject*>{&b}));
    EXPECT_THROW(none(&a), std::logic_error);
}

}  // namespace
