// Component lifecycle: hook order on load, activation, enabling, Start order, deferred destroy and Ref.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Lifecycle.h"
#include "tests/engine/core_probe.h"

namespace {

using coretest::CoreTest;
using coretest::Probe;
using engine::GameObject;
using engine::SceneManager;

// Probes write each lifecycle hook into a shared trace, and the tests compare that trace with the
// exact order expected. Most scenarios sit in a table: each builds objects, triggers activation,
// enabling or destruction, and steps frames with a "|" between stages. Objects made inactive take
// probes without waking them, and a replaceable scene source lets a case watch a whole load. The
// remaining tests check when references turn null, how live components are counted, and a load
// started from inside an Update.
class LifecycleOrder : public CoreTest {
  public:
    // An object that starts inactive, so its probes are added without waking.
    GameObject* MakeInactive(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = Make(name);
        go->SetActive(false);
        if (parent) go->SetParent(parent, false);
        return go;
    }
    // Makes `name` the one loadable scene, built by `fill`.
    static void SetSceneSource(std::string name, std::function<void(engine::Scene&)> fill) {
        // Both lambdas copy what they capture, because the source keeps them after this function
        // has returned.
        SceneManager::SetSource(
            [name](const std::string& n) { return n == name; },
            [fill](const std::string& n, const std::function<void(float)>&, std::string&) {
                auto s = std::make_unique<engine::Scene>(n);
                // The scene is filled before it is handed over, so the load sees the complete tree
                // when it starts waking objects.
                fill(*s);
                return s;
            });
    }
};

struct LifecycleCase {
    const char* name;
    std::function<void(LifecycleOrder&)> run;
    const char* expected;  // "|" marks each frame boundary
};

class LifecycleSequence : public LifecycleOrder, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleSequence, RunsHooksInDocumentedOrder) {
    // An ASSERT that fails inside run leaves only that lambda, so the trace is still compared
    // afterwards.
    GetParam().run(*this);
    EXPECT_EQ(coretest::Joined(trace), GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"SceneLoadWakesEveryObjectBeforeAnyStart",
     [](LifecycleOrder& t) {
         t.SetSceneSource("Level", [&t](engine::Scene& s) {
             GameObject* a = s.AddRoot(std::make_unique<GameObject>("a"));
             t.AddProbe(a, "a1");
             t.AddProbe(a, "a2");
             auto child = std::make_unique<GameObject>("c");
             t.AddProbe(child.get(), "c");
             // Waking goes depth first: both components of a, then its child c, then the next root
             // b. Start, Update and LateUpdate then each finish for all four probes before the
             // next pass begins.
             a->AddChild(std::move(child));
             t.AddProbe(s.AddRoot(std::make_unique<GameObject>("b")), "b");
         });
         ASSERT_TRUE(SceneManager::LoadScene("Level"));
         t.MarkStep();
     },
     "a1.Awake a1.OnEnable a2.Awake a2.OnEnable c.Awake c.OnEnable b.Awake b.OnEnable | a1.Start a2.Start "
     "c.Start b.Start a1.Update a2.Update c.Update b.Update a1.LateUpdate a2.LateUpdate c.LateUpdate "
     "b.LateUpdate"},
    {"RootMovedToSurvivorsInAwakeDoesNotHideTheNextRoot",
     [](LifecycleOrder& t) {
         t.SetSceneSource("Level", [&t](engine::Scene& s) {
             t.AddProbe(s.AddRoot(std::make_unique<GameObject>("m")), "m")->onAwake = [](Probe& p) {
                 // This takes m out of the root list while the load is still waking that list.
                 // With a plain index, a would slide into slot 0 and be skipped; the trace shows a
                 // and b both waking.
                 SceneManager::DontDestroyOnLoad(p.gameObject());
             };
             t.AddProbe(s.AddRoot(std::make_unique<GameObject>("a")), "a");
             t.AddProbe(s.AddRoot(std::make_unique<GameObject>("b")), "b");
         });
         ASSERT_TRUE(SceneManager::LoadScene("Level"));
     },
     "m.Awake m.OnEnable a.Awake a.OnEnable b.Awake b.OnEnable"},
    {"ChildLeavingItsParentInAwakeDoesNotHideItsSibling",
     [](LifecycleOrder& t) {
         GameObject* p = t.MakeInactive("p");
         GameObject* c1 = t.Make("c1");
         c1->SetParent(p);
         GameObject* c2 = t.Make("c2");
         c2->SetParent(p);
         // The same hazard one level down: c1 leaves the child list of p in the middle of its
         // activation, yet c2 must still wake and c1 must still get its OnEnable.
         t.AddProbe(c1, "c1")->onAwake = [](Probe& self) { self.gameObject()->SetParent(nullptr); };
         t.AddProbe(c2, "c2");
         p->SetActive(true);
     },
     "c1.Awake c1.OnEnable c2.Awake c2.OnEnable"},
    {"DestroyImmediateOfItselfInOnDestroyRunsOnDestroyOnce",
     [](LifecycleOrder& t) {
         GameObject* a = t.Make("a");
         // The hook asks again for the destruction that is already running. The nested call must
         // not run OnDestroy a second time.
         t.AddProbe(a, "a")->onDestroy = [](Probe& p) { engine::DestroyImmediate(p.gameObject()); };
         t.Mark();
         engine::DestroyImmediate(a);
     },
     "a.Awake a.OnEnable | a.OnDisable a.OnDestroy"},
    {"ActivationUnderInactiveParentWaitsForTheParent",
     [](LifecycleOrder& t) {
         GameObject* p = t.MakeInactive("p");
         GameObject* c = t.MakeInactive("c", p);
         t.AddProbe(p, "p");
         t.AddProbe(c, "c");
         // This sets only the child's own flag. With p still inactive nothing runs, which is why
         // the expected trace begins with the mark.
         c->SetActive(true);
         t.Mark();
         p->SetActive(true);
     },
     "| p.Awake p.OnEnable c.Awake c.OnEnable"},
    {"SetActiveTrueOnAnActiveObjectRunsNothing",
     [](LifecycleOrder& t) {
         GameObject* a = t.Make("a");
         t.AddProbe(a, "a");
         t.Mark();
         a->SetActive(true);
     },
     "a.Awake a.OnEnable |"},
    {"DeactivationCascadesAndReactivationDoesNotAwakeAgain",
     [](LifecycleOrder& t) {
         GameObject* p = t.Make("p");
         GameObject* c = t.Make("c");
         c->SetParent(p);
         t.AddProbe(p, "p");
         t.AddProbe(c, "c");
         t.Mark();
         // Deactivation reaches the child through its parent, parent first. The later reactivation
         // brings OnEnable alone, as Awake runs once per component.
         p->SetActive(false);
         t.Mark();
         p->SetActive(true);
     },
     "p.Awake p.OnEnable c.Awake c.OnEnable | p.OnDisable c.OnDisable | p.OnEnable c.OnEnable"},
    {"ChildInactiveItselfStaysQuietWhenItsParentToggles",
     [](LifecycleOrder& t) {
         GameObject* p = t.Make("p");
         // The child's own flag stays off, so it is not active in the hierarchy whatever p does,
         // and it does not even get Awake.
         GameObject* c = t.MakeInactive("c", p);
         t.AddProbe(p, "p");
         t.AddProbe(c, "c");
         p->SetActive(false);
         p->SetActive(true);
     },
     "p.Awake p.OnEnable p.OnDisable p.OnEnable"},
    {"DestroyDuringAwakeFinishesTheActivationAndTearsDownAllThatWokeAtTheEndOfTheFrame",
     [](LifecycleOrder& t) {
         GameObject* a = t.MakeInactive("a");
         // Destroy only marks the object, so a2 and the child still finish waking. The next frame
         // gives them no Start; at its end every OnDisable runs before the first OnDestroy, and
         // the frame after that is empty.
         t.AddProbe(a, "a1")->onAwake = [](Probe& p) { engine::Destroy(p.gameObject()); };
         t.AddProbe(a, "a2");
         t.AddProbe(t.MakeInactive("c", a), "c")->gameObject()->SetActive(true);
         a->SetActive(true);
         t.MarkStep();
         t.MarkStep();
     },
     "a1.Awake a1.OnEnable a2.Awake a2.OnEnable c.Awake c.OnEnable | a1.OnDisable a2.OnDisable c.OnDisable "
     "a1.OnDestroy a2.OnDestroy c.OnDestroy |"},
    {"DestroyingAComponentInItsAwakeStillEnablesItOnce",
     [](LifecycleOrder& t) {
         GameObject* a = t.MakeInactive("a");
         // Only a1 is marked. It still gets the OnEnable that pairs with its later OnDisable, but
         // no Start or Update, and it is torn down after a2 has had its whole frame.
         t.AddProbe(a, "a1")->onAwake = [](Probe& p) { engine::Destroy(&p); };
         t.AddProbe(a, "a2");
         a->SetActive(true);
         t.MarkStep();
     },
     "a1.Awake a1.OnEnable a2.Awake a2.OnEnable | a2.Start a2.Update a2.LateUpdate a1.OnDisable "
     "a1.OnDestroy"},
    {"AddComponentOnAnActiveObjectWakesAtOnceAndStartsNextFrame",
     [](LifecycleOrder& t) {
         // On an active object Awake and OnEnable run inside AddComponent itself, while Start
         // waits for the next frame.
         t.AddProbe(t.Make("a"), "a");
         t.MarkStep();
     },
     "a.Awake a.OnEnable | a.Start a.Update a.LateUpdate"},
    {"DisabledComponentAwakesButEnablesAndStartsOnlyOnceEnabled",
     [](LifecycleOrder& t) {
         GameObject* a = t.MakeInactive("a");
         Probe* p = t.AddProbe(a, "a");
         // The enabled flag does not hold back Awake, but it does hold back OnEnable and Start.
         // The frame stepped while it is off therefore leaves nothing between its two marks.
         p->enabled(false);
         a->SetActive(true);
         t.MarkStep();
         t.Mark();
         p->enabled(true);
         t.MarkStep();
     },
     "a.Awake | | a.OnEnable | a.Start a.Update a.LateUpdate"},
    {"EnabledToggleRunsDisableAndEnableButNoSecondStart",
     [](LifecycleOrder& t) {
         Probe* p = t.AddProbe(t.Make("a"), "a");
         t.MarkStep();
         // No mark separates this from the frame before, so OnDisable appears right after
         // LateUpdate in the expected trace.
         p->enabled(false);
         t.MarkStep();
         p->enabled(true);
         t.MarkStep();
     },
     "a.Awake a.OnEnable | a.Start a.Update a.LateUpdate a.OnDisable | a.OnEnable | a.Update a.LateUpdate"},
    {"StartAndUpdateFollowExecutionOrderThenActivationOrder",
     [](LifecycleOrder& t) {
         GameObject* a = t.Make("a");
         // Lower orders run first: -5, then the two at 0, then 5. mid1 and mid2 tie and keep the
         // order in which they woke, even though early was added between them.
         t.AddProbe(a, "late", 5);
         t.AddProbe(a, "mid1");
         t.AddProbe(t.Make("b"), "early", -5);
         t.AddProbe(a, "mid2");
         t.trace.clear();
         t.MarkStep();
     },
     "| early.Start mid1.Start mid2.Start late.Start early.Update mid1.Update mid2.Update late.Update "
     "early.LateUpdate mid1.LateUpdate mid2.LateUpdate late.LateUpdate"},
    {"ObjectPendingDestroyGetsNoStartOrUpdate",
     [](LifecycleOrder& t) {
         GameObject* a = t.Make("a");
         t.AddProbe(a, "a");
         // The mark set by Destroy is enough to keep the object out of Start and Update, although
         // its teardown waits for the end of the frame.
         engine::Destroy(a);
         t.MarkStep();
     },
     "a.Awake a.OnEnable | a.OnDisable a.OnDestroy"},
    {"DestroyInUpdateTakesEffectAtTheEndOfTheFrame",
     [](LifecycleOrder& t) {
         GameObject* b = t.Make("b");
         Probe* a = t.AddProbe(t.Make("a"), "a");
         t.AddProbe(b, "b");
         // The action runs again in the second frame, when b is already gone. Holding a Ref makes
         // it read null then, where a raw pointer would dangle. In the first frame b has started,
         // but once marked it gets no Update.
         a->onUpdate = [rb = engine::Ref<GameObject>(b)](Probe&) { engine::Destroy(rb.get()); };
         t.trace.clear();
         t.MarkStep();
         t.MarkStep();
     },
     "| a.Start b.Start a.Update a.LateUpdate b.OnDisable b.OnDestroy | a.Update a.LateUpdate"},
    {"DestroyingAComponentEndsOnlyThatComponent",
     [](LifecycleOrder& t) {
         GameObject* a = t.Make("a");
         Probe* doomed = t.AddProbe(a, "doomed");
         t.AddProbe(a, "kept");
         t.trace.clear();
         // The destroy is aimed at one component, so the object and its other probe run a normal
         // frame.
         engine::Destroy(doomed);
         t.MarkStep();
     },
     "| kept.Start kept.Update kept.LateUpdate doomed.OnDisable doomed.OnDestroy"},
    {"StartDestroyingALaterStarterAtOnceSkipsItsStart",
     [](LifecycleOrder& t) {
         Probe* a = t.AddProbe(t.Make("a"), "a");
         GameObject* b = t.Make("b");
         t.AddProbe(b, "b");
         // b is destroyed in the middle of the start pass while its own Start is still waiting.
         // Its teardown hooks run inside a's Start, and the pass must then step over the missing
         // entry.
         a->onStart = [b](Probe&) { engine::DestroyImmediate(b); };
         t.trace.clear();
         t.MarkStep();
     },
     "| a.Start b.OnDisable b.OnDestroy a.Update a.LateUpdate"},
    {"StartDeactivatingALaterStarterDefersItsStartToItsReactivation",
     [](LifecycleOrder& t) {
         Probe* a = t.AddProbe(t.Make("a"), "a");
         GameObject* b = t.Make("b");
         t.AddProbe(b, "b");
         // b loses its turn but not its Start: once active again it starts in the next frame,
         // ahead of any Update, while a does not start twice.
         a->onStart = [b](Probe&) { b->SetActive(false); };
         t.trace.clear();
         t.MarkStep();
         t.Mark();
         b->SetActive(true);
         t.MarkStep();
     },
     "| a.Start b.OnDisable a.Update a.LateUpdate | b.OnEnable | b.Start a.Update b.Update a.LateUpdate "
     "b.LateUpdate"},
    {"ComponentAddedInStartStartsBeforeItsFirstUpdate",
     [](LifecycleOrder& t) {
         Probe* a = t.AddProbe(t.Make("a"), "a");
         // The start pass also picks up components added while it runs, so n wakes, starts and
         // gets its first Update within the same frame.
         a->onStart = [&t](Probe& self) { t.AddProbe(self.gameObject(), "n"); };
         t.trace.clear();
         t.MarkStep();
     },
     "| a.Start n.Awake n.OnEnable n.Start a.Update n.Update a.LateUpdate n.LateUpdate"},
    {"DestroyingAnObjectThatNeverWokeRunsNoHooks",
     [](LifecycleOrder& t) {
         GameObject* a = t.MakeInactive("a");
         t.AddProbe(a, "a");
         // OnDisable and OnDestroy are owed only to components that woke, so this object
         // disappears without a trace entry.
         engine::Destroy(a);
         t.MarkStep();
     },
     "|"},
    {"DestroyedParentTakesItsChildrenWithIt",
     [](LifecycleOrder& t) {
         GameObject* p = t.Make("p");
         GameObject* c = t.Make("c");
         c->SetParent(p);
         t.AddProbe(p, "p");
         t.AddProbe(c, "c");
         t.trace.clear();
         // Teardown covers the tree in two rounds, parent before child in each: every OnDisable
         // first, then every OnDestroy.
         engine::Destroy(p);
         t.MarkStep();
     },
     "| p.OnDisable c.OnDisable p.OnDestroy c.OnDestroy"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleSequence, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LifecycleCase>& info) { return info.param.name; });

using ObjectRefs = LifecycleOrder;

TEST_F(ObjectRefs, ReadNullOnlyOnceTheDestroyHasTakenEffect) {
    GameObject* a = Make("a");
    engine::Ref<GameObject> obj = a;
    engine::Ref<Probe> comp = AddProbe(a, "a");
    // A reference converted to the base type follows the same component and must turn null along
    // with the typed one.
    engine::Ref<engine::Component> base = comp;
    engine::Destroy(a);
    // Until the frame ends the object still exists, so the reference stays set and the raw pointer
    // on the next line can still be read.
    EXPECT_TRUE(obj);
    EXPECT_TRUE(a->isPendingDestroy());
    Step();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(base);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(SceneManager::Find("a"), nullptr);
}

TEST_F(ObjectRefs, ToADestroyedComponentReadNullWhileItsObjectLives) {
    GameObject* a = Make("a");
    engine::Ref<Probe> comp = AddProbe(a, "a");
    engine::Destroy(comp.get());
    // Lookup hides the component as soon as it is marked, before the reference turns null.
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);  // a pending component is no longer found
    Step();
    EXPECT_FALSE(comp);
    EXPECT_EQ(SceneManager::Find("a"), a);
}

using LifecycleTeardown = LifecycleOrder;

TEST_F(LifecycleTeardown, SceneTeardownForgetsLiveComponentsOfEveryOrder) {
    GameObject* a = Make("a");
    AddProbe(a, "first", -3);
    AddProbe(a, "mid");
    AddProbe(Make("b"), "last", 7);
    // Orders -3, 0 and 7 are used so that the reset has to clear components from below, at and
    // above the default order.
    EXPECT_EQ(engine::Lifecycle::LiveCount(), 3u);
    SceneManager::Reset();
    EXPECT_EQ(engine::Lifecycle::LiveCount(), 0u);
    // Drops everything recorded up to the reset, so the final check sees only what the step itself
    // runs.
    trace.clear();
    Step();  // nothing left to update; a stale entry would be a use after free
    EXPECT_EQ(coretest::Joined(trace), "");
}

// Components that override no frame hook are kept out of the frame passes' lists, not out of the count.
TEST_F(LifecycleTeardown, ComponentsWithoutFrameHooksCountAsLiveUntilDisabledOrReset) {
    struct Inert : engine::Component {};
    GameObject* a = Make("a");
    AddProbe(a, "probe");
    Inert* inert = a->AddComponent<Inert>();
    EXPECT_EQ(engine::Lifecycle::LiveCount(), 2u);
    inert->enabled(false);
    EXPECT_EQ(engine::Lifecycle::LiveCount(), 1u);
    inert->enabled(true);
    EXPECT_EQ(engine::Lifecycle::LiveCount(), 2u);
    // The count has gone 2, 1, 2 and is now 0. Disabling a component from before the reset must
    // leave it there instead of subtracting once more.
    engine::Lifecycle::Reset();
    inert->enabled(false);  // live before the reset: never counted after it
    EXPECT_EQ(engine::Lifecycle::LiveCount(), 0u);
}

TEST_F(LifecycleTeardown, LoadSceneFromAnUpdateEndsTheOldSceneWithoutUpdatingIt) {
    SetSceneSource("Next",
                   [this](engine::Scene& s) { AddProbe(s.AddRoot(std::make_unique<GameObject>("d")), "d"); });
    GameObject* loader = Make("loader");
    // The loader has to outlive the load it starts, since its own Update is still running at that
    // moment.
    SceneManager::DontDestroyOnLoad(loader);
    bool loaded = false;
    // Order -1 puts the loader ahead of b, so b has started but not yet updated when its scene
    // ends. d wakes during the load and takes no further part in this frame.
    loader->AddComponent<Probe>(&trace, "loader", -1)->onUpdate = [&loaded](Probe&) {
        // The exchange lets the load happen on the first Update only, as the action runs on each
        // one.
        if (!std::exchange(loaded, true)) SceneManager::LoadScene("Next");
    };
    AddProbe(Make("b"), "b");
    trace.clear();
    Step();
    EXPECT_EQ(
        coretest::Joined(trace),
        "loader.Start b.Start loader.Update b.OnDisable b.OnDestroy d.Awake d.OnEnable loader.LateUpdate");
}

}  // namespace
