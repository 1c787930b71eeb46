/*
 * Pins down when component hooks run and how long objects, components, event subscriptions and
 * copies stay alive. The tests build small hierarchies, mostly of probes, drive frames with Step
 * or Play, and compare the hooks that the probes noted or the state they were left in. TakeTrace
 * also empties the trace, so a call without a check throws away the set-up hooks before the part
 * under test begins.
 */
#include "engine/game_time.h"
#include "engine/scene/event.h"
#include "engine/scene/instantiate.h"
#include "probe.h"

using testing::ElementsAre;

using Lifetimes = ProbeTest;

TEST_F(Lifetimes, HooksRunByExecutionOrderThenHierarchy) {
  // The order of -1 puts the child ahead of its parent, at creation as well as in each frame
  // phase. The inactive child adds nothing to either trace.
  Spawn(R"({"Probe": {}, "children": {"early": {"EarlyProbe": {}},
                                      "off": {"active": false, "Probe": {}}}})");
  EXPECT_THAT(TakeTrace(),
              ElementsAre("early.Create", "early.Enable", "test.Create", "test.Enable"));
  // A frame of 0.021 s holds one fixed step here, which runs after FirstFrame and before Frame.
  Step(1, 0.021f);
  EXPECT_THAT(TakeTrace(),
              ElementsAre("early.FirstFrame", "test.FirstFrame", "early.Fixed", "test.Fixed",
                          "early.Frame", "test.Frame", "early.Late", "test.Late"));
}

TEST_F(Lifetimes, WhatAFrameHookActivatesWaitsForTheNextFrame) {
  Probe& opener = AddProbe("opener");
  Probe& popUp = AddProbe("popUp");
  // Gets FirstFrame out of the way for both probes, so that it can't turn up in the traces below.
  Step(1, 0);
  popUp.GetGameObject().SetActive(false);
  opener.on["Frame"] = [&] { popUp.GetGameObject().SetActive(true); };
  TakeTrace();

  Step(1, 0);
  // Enable runs at once, inside the opener's Frame, yet popUp gets neither Frame nor Late in that
  // step.
  EXPECT_THAT(TakeTrace(), ElementsAre("opener.Frame", "popUp.Enable", "opener.Late"));
  Step(1, 0);
  EXPECT_THAT(TakeTrace(), testing::Contains("popUp.Frame"));
}

TEST_F(Lifetimes, AnObjectMayDestroyItselfFromItsOwnHook) {
  const Ref<Probe> probe = &AddProbe("parent");
  const Ref<Probe> child = &AddProbe("child", &probe->GetTransform());
  // This child has been inactive from the start, so it had no Create and must get no Disable or
  // Destroy either.
  Spawn(R"({"active": false, "Probe": {}})").GetTransform().SetParent(&probe->GetTransform());
  Step(1, 0);
  // Holds a plain pointer because the write after Destroy goes to an object that already counts as
  // dead. The probe's memory therefore has to outlast its running hook, while the Ref to the child
  // is already empty.
  probe->on["Frame"] = [self = probe.Get(), child] {
    Destroy(&self->GetGameObject());
    self->number = 1;
    EXPECT_FALSE(child);
  };
  TakeTrace();

  Step(1, 0);
  EXPECT_THAT(TakeTrace(), ElementsAre("parent.Frame", "parent.Disable", "parent.Destroy",
                                       "child.Disable", "child.Destroy"));
  AddProbe("heir");
  // The heir may take over storage that the dead probe left. The old Ref must throw even then, not
  // reach the new probe.
  EXPECT_THROW(probe->Enabled(), InvalidOperation);
}

TEST_F(Lifetimes, DelayedDestructionFollowsScaledTime) {
  const Ref<GameObject> object = &GameObject::Create("case");
  Destroy(object, 0.5f);
  Time::SetScale(0.5f);
  // At half speed 0.9 s of play is 0.45 s of scaled time, short of the 0.5 s delay. Another 0.2 s
  // brings it to 0.55 s.
  Play(0.9f);
  EXPECT_TRUE(object);
  Play(0.2f);
  EXPECT_FALSE(object);
}

TEST_F(Lifetimes, WhatJoinsADestroyedObjectGoesWithIt) {
  Probe& doomed = AddProbe("doomed");
  Destroy(&doomed.GetGameObject());
  // Creating under a destroyed parent still returns a usable reference, but the new object counts
  // as destroyed at once. The same holds for a component added to it.
  const Ref<GameObject> child = &GameObject::Create("child", &doomed.GetTransform());
  const Ref<Probe> added = &doomed.GetGameObject().AddComponent<Probe>();
  EXPECT_FALSE(child);
  EXPECT_FALSE(added);
  Step();
}

TEST_F(Lifetimes, AnExceptionEndsOnlyItsHook) {
  AddProbe("thrower", &GameObject::Create("root").GetTransform()).on["Frame"] = [] {
    throw InvalidOperation("jammed");
  };
  AddProbe("next");
  Step(1, 0);
  // The report gives the hierarchy path, the component type and the message. The thrower itself
  // keeps its later hooks, as thrower.Late shows.
  EXPECT_THAT(TakeErrors(), ElementsAre("root/thrower (Probe): jammed"));
  EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"next.Frame", "thrower.Late"}));
}

TEST_F(Lifetimes, ARaiseCallsTheLivingHandlersItBeganWith) {
  // Lives on the heap so that a handler can delete it in the middle of a raise.
  auto event = std::make_unique<Event<int>>();
  Probe& first = AddProbe("first");
  Probe& removed = AddProbe("removed");
  Probe& destroyed = AddProbe("destroyed");
  Probe& added = AddProbe("added");
  // Changes the event in each way a running raise must withstand. The removed handler still gets
  // its 7, the destroyed subscriber is skipped and stays 0, and the added one isn't part of this
  // raise. The reset comes last because the lines before it use the event; from then on Raise must
  // not depend on the event object.
  event->Add(&first, [&](int value) {
    first.number = value;
    event->Remove(&removed);
    event->Add(&added, [&](int later) { added.number = later; });
    Destroy(&destroyed);
    event.reset();
  });
  event->Add(&removed, [&](int value) { removed.number = value; });
  event->Add(&destroyed, [&](int value) { destroyed.number = value; });

  event->Raise(7);
  EXPECT_THAT((std::vector{first.number, removed.number, destroyed.number, added.number}),
              ElementsAre(7, 7, 0, 0));
}

TEST_F(Lifetimes, ASubscriberMayDieBeforeItsEvent) {
  Event<> event;
  Probe& subscriber = AddProbe("subscriber");
  event.Add(&subscriber, [&] { ++subscriber.number; });
  Destroy(&subscriber.GetGameObject());
  Step();
  // Nobody called Remove: the subscriber's death alone takes its handler out. Raising must not run
  // the lambda, which refers to the dead probe.
  EXPECT_FALSE(event.HasHandlers());
  event.Raise();
}

TEST_F(Lifetimes, ACopyPointsIntoItselfAndIsWholeBeforeItsHooks) {
  GameObject& outside = GameObject::Create("outside");
  GameObject& original = Spawn(R"({"Probe": {"friend": "part", "number": 3},
                                   "children": {"part": {"position": [1, 0, 0], "Probe": {}}}})");
  // Points out of the hierarchy to be copied. Such a reference stays as it is in the copy, while
  // one to an object inside, like the root's "part", moves to the copied part.
  original.Find("part")->GetComponent<Probe>()->friendObject = &outside;

  const Ref<Probe> copy =
      Instantiate(*original.GetComponent<Probe>(), {0, 5, 0}, AngleAxis(90, kForward));
  GameObject* part = copy->GetGameObject().Find("part");
  EXPECT_EQ(copy->number, 3);
  EXPECT_EQ(copy->friendObject, part);
  EXPECT_EQ(part->GetComponent<Probe>()->friendObject, &outside);
  // The part sits at (1, 0, 0); a turn of 90 degrees about kForward takes it to (0, 1, 0), and the
  // copy's position (0, 5, 0) lifts it to (0, 6, 0).
  EXPECT_NEAR(glm::distance(part->GetTransform().Position(), Vec3(0, 6, 0)), 0, 1e-5);
}

TEST_F(Lifetimes, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
  GameObject& holder = Spawn(R"({"active": false, "position": [3, 1, 0], "rotation": [20, 30, 40],
                                 "scale": 2})");
  EXPECT_NEAR(glm::distance(holder.GetTransform().LocalEulerAngles(), Vec3(20, 30, 40)), 0, 1e-3);
  Transform& moved = AddProbe("moved").GetTransform();
  moved.SetPosition({1, 2, 3});
  TakeTrace();

  // The inactive parent switches the probe off without destroying it. Its scale of 2 has to be
  // cancelled by a local scale of 0.5 for the world scale to stay 1.
  moved.SetParent(&holder.GetTransform());
  EXPECT_THAT(TakeTrace(), ElementsAre("moved.Disable"));
  EXPECT_NEAR(glm::distance(moved.Position(), Vec3(1, 2, 3)), 0, 1e-5);
  EXPECT_EQ(AngleBetween(moved.Rotation(), Quat()), 0);
  EXPECT_EQ(moved.WorldScale(), Vec3(1));
  // The holder is already the parent of moved, so this would close a cycle.
  EXPECT_THROW(holder.GetTransform().SetParent(&moved), InvalidOperation);
}
