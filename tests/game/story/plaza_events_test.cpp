// The plaza's events (Bertol, Pankrati and his carpets, Tar), the Weaver in the carpet shop and
// the magician's show after the dream: the first-frame state for each flag value, and changes
// while the scene is loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/presentation/background/carpet_shake.h"
#include "src/story/events/carpet_shop.h"
#include "src/story/events/magician_tent.h"
#include "src/story/events/plaza.h"
#include "tests/game/story/event_probes.h"

namespace gametest {
namespace {

using namespace fennow::Events;
using fennow::Background::CarpetShake;

// Each test writes save flags, builds a character or prop with one event component, runs frames
// and reads the result from the dialogue id, the cycler and the object itself. Flags written
// before the first Frame() decide the state a scene starts in, while a flag written later reaches
// a loaded event inside SetFlag, so those results are checked with no frame between. The tables
// run several scenes against one save, so each pass writes its flags anew and destroys its objects
// before the next.
class PlazaEventsTest : public EventProbeTest {
 protected:
  // Four carpets on their poles and the shake that holds them.
  CarpetShake* Carpets() {
    auto* go = engine::GameObject::Create("CarpetShake");
    auto* shake = go->AddComponent<CarpetShake>();
    for (int i = 0; i < 4; ++i) {
      auto* carpet = engine::GameObject::Create("Carpet");
      carpet->transform()->SetPosition({100.0f * static_cast<float>(i), 50, 0});
      shake->carpets.emplace_back(carpet);
    }
    // A strength other than zero is needed for the sneeze test, which tells shaking from rest by
    // comparing positions.
    shake->strength = {6, 3, 0};
    return shake;
  }
};

// The cases are tried in order: won, dream tea, carpets awake. With 0,1,1 the tea line is chosen
// and the panic lines are not cycled, yet the carpets still shake. With 1,1,1 the won case comes
// first, so Blend is 1, the intro stays and nothing shakes.
TEST_F(PlazaEventsTest, PankratiTakesTheFirstCaseThatHolds) {
  struct Row {
    // Only the name handed to the event changes here. The value in complete goes to
    // "carpetGameComplete" in each row, so the 0 in the last row is not the flag that its event
    // looks up.
    const char* completeFlag;
    int complete, dreamTea, awake;
    float blend;
    const char* id;
    int cycles;
    bool shaking;
  } rows[] = {
      {"carpetGameComplete", 0, 0, 0, 0, "pankrati_intro", 0, false},
      {"carpetGameComplete", 0, 0, 1, 0, "pankrati_intro", 1, true},
      {"carpetGameComplete", 0, 1, 1, 0, "pankrati_dream_tea", 0, true},
      {"carpetGameComplete", 1, 1, 1, 1, "pankrati_intro", 0, false},  // won: the rest is ignored
      {"carpetGameComplete", 2, 0, 1, 1, "pankrati_intro", 0, false},  // any value but 0 counts as won
      {"noSuchFlag", 0, 1, 1, 1, "pankrati_intro", 0, false},          // a missing flag counts as won
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.completeFlag << " " << r.complete << "," << r.dreamTea << "," << r.awake);
    // All three flags are written for each row, since a value left from the row before would
    // choose the wrong case.
    save->SetFlag("carpetGameComplete", r.complete);
    save->SetFlag("dream_tea", r.dreamTea);
    save->SetFlag("carpetsAwake", r.awake);
    CarpetShake* shake = Carpets();
    Character pankrati = MakeCharacter("Pankrati", "pankrati_intro");
    engine::Animator* animator = AddBlendAnimator(pankrati.go);
    auto* ev = pankrati.go->AddComponent<Plaza::PankratiEvent>();
    // The fields are filled after AddComponent but before Frame(), so the event must not choose
    // its case before its first frame.
    ev->carpetShake = shake;
    ev->minigameCompleteFlag = r.completeFlag;
    ev->hasDreamTeaId = "pankrati_dream_tea";
    ev->carpetAwakeCycleIds = {"pankrati_panic_1", "pankrati_panic_2"};
    Frame();
    EXPECT_EQ(animator->GetFloat("Blend"), r.blend);
    EXPECT_EQ(pankrati.dialogue->DialogueID, r.id);
    EXPECT_EQ(pankrati.cycler->cycles, r.cycles);
    if (r.cycles) {
      EXPECT_EQ(pankrati.cycler->dialogueIds, (std::vector<std::string>{"pankrati_panic_1", "pankrati_panic_2"}));
    }
    EXPECT_EQ(shake->Shaking(), r.shaking);
    // Pankrati has to be gone before the next row writes its flags, because a loaded one reacts to
    // them.
    engine::Destroy(pankrati.go);
    engine::Destroy(shake->gameObject());
    Frame();
  }
}

// The sneeze: the carpets wake while the hero stands there, once; a later change does nothing.
TEST_F(PlazaEventsTest, TheSneezeWakesTheCarpetsWhileInThePlaza) {
  CarpetShake* shake = Carpets();
  Character pankrati = MakeCharacter("Pankrati", "pankrati_intro");
  auto* ev = pankrati.go->AddComponent<Plaza::PankratiEvent>();
  ev->carpetShake = shake;
  ev->carpetAwakeCycleIds = {"pankrati_panic_1"};
  Frame(2);
  // A copy of the resting position, taken after two frames so that the start of the components is
  // behind it. The comparisons with it are exact, so the smallest shake would show.
  const engine::Vec3 still = shake->carpets[0]->transform()->position();
  Frame(20);
  EXPECT_EQ(shake->carpets[0]->transform()->position(), still);  // held until they wake
  // Writing 0 must not count as waking: the event looks at the new value, not just at the fact
  // that the flag was written.
  save->SetFlag("carpetsAwake", 0);
  EXPECT_FALSE(shake->Shaking());
  save->SetFlag("carpetsAwake", 1);
  EXPECT_TRUE(shake->Shaking());
  EXPECT_EQ(pankrati.cycler->cycles, 1);
  // Shaking() turns true inside SetFlag, but the carpets move only as frames run.
  Frame(20);
  EXPECT_NE(shake->carpets[0]->transform()->position(), still);
  save->SetFlag("carpetsAwake", 1);
  EXPECT_EQ(pankrati.cycler->cycles, 1);
  shake->DeactivateCarpets();
  EXPECT_FALSE(shake->Shaking());
}

// The same value drives both characters. With 0 they start on their intro lines and Bertol's
// cycler is off. With 1 Bertol starts on the waiting line with his cycler on, and Tar is removed
// during the first frame.
TEST_F(PlazaEventsTest, BertolAndTar) {
  for (int talked : {0, 1}) {
    SCOPED_TRACE(talked);
    save->SetFlag("talkedToBertol", talked);
    save->SetFlag("tarWentKiting", talked);
    Character bertol = MakeCharacter("Bertol", "bertol_intro");
    auto* b = bertol.go->AddComponent<Plaza::BertolPlazaEvent>();
    b->flagName = "talkedToBertol";
    b->targetId = "bertol_waiting";
    Character tar = MakeCharacter("Tar", "tar_intro");
    auto* t = tar.go->AddComponent<Plaza::TarPlazaEvent>();
    t->flagName = "tarWentKiting";
    t->targetId = "tar_bye";
    // The Ref turns false once Tar is destroyed, whereas the plain pointer in tar.go would be left
    // dangling.
    engine::Ref<engine::GameObject> tarRef = tar.go;
    Frame();
    EXPECT_EQ(bertol.dialogue->DialogueID, talked ? "bertol_waiting" : "bertol_intro");
    EXPECT_EQ(bertol.cycler->Enabled, talked == 1);
    // The event only enables the cycler; it does not ask for a cycle itself, unlike Pankrati's.
    EXPECT_EQ(bertol.cycler->cycles, 0);
    EXPECT_EQ(static_cast<bool>(tarRef), talked == 0);  // gone to the meadow on a later visit
    // Only for the pass with 0: in the other one Tar is already destroyed and tar.dialogue must
    // not be touched.
    if (!talked) {
      save->SetFlag("talkedToBertol", 1);
      save->SetFlag("tarWentKiting", 1);
      EXPECT_EQ(bertol.dialogue->DialogueID, "bertol_waiting");
      EXPECT_EQ(tar.dialogue->DialogueID, "tar_bye");  // says goodbye, still there
      Frame();
      EXPECT_TRUE(static_cast<bool>(tarRef));
    }
    engine::Destroy(bertol.go);
    if (tarRef) engine::Destroy(tarRef.Get());
    Frame();
  }
}

// On the first frame only "talked, and wool 0" changes the line. Wool 1 or 2 at that point leaves
// the intro. A later change to wool 1 gives the last line in each row, even in 0,0 where the hero
// has not talked.
TEST_F(PlazaEventsTest, TheWeaverAndTheWool) {
  struct Row {
    int talked, wool;
    const char* id;
  } rows[] = {{0, 0, "weaver_intro"}, {1, 0, "weaver_wool_offer"}, {1, 1, "weaver_intro"}, {1, 2, "weaver_intro"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.talked << "," << r.wool);
    save->SetFlag("malotesTalked", r.talked);
    save->SetFlag("malotesWool", r.wool);
    Character weaver = MakeCharacter("Weaver", "weaver_intro");
    auto* ev = weaver.go->AddComponent<CarpetShop::CarpetShopMalotesEvent>();
    ev->hasTalkedFlag = "malotesTalked";
    ev->hasWoolFlag = "malotesWool";
    ev->hasTalkedId = "weaver_wool_offer";
    ev->hasWoolId = "weaver_wool_given";
    Frame();
    EXPECT_EQ(weaver.dialogue->DialogueID, r.id);
    // Going through 2 first also makes the next write a real change in the row that starts with
    // wool at 1.
    save->SetFlag("malotesWool", 2);
    EXPECT_EQ(weaver.dialogue->DialogueID, r.id);  // only 1 means the hero carries it
    save->SetFlag("malotesWool", 1);
    EXPECT_EQ(weaver.dialogue->DialogueID, "weaver_wool_given");
    engine::Destroy(weaver.go);
    Frame();
  }
}

// With 1,0 the show starts its dialogue after the delay; with 1,1 it is over and the cycler runs
// instead; with 0,0 neither happens.
TEST_F(PlazaEventsTest, TheShowAfterTheDream) {
  struct Row {
    int dream, post;
    bool starts, cycles;
  } rows[] = {{0, 0, false, false}, {1, 0, true, false}, {1, 1, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dream << "," << r.post);
    save->SetFlag("dreamComplete", r.dream);
    save->SetFlag("postDream", r.post);
    auto* go = engine::GameObject::Create("MagicShow");
    auto* show = Add<ProbeMulti>(go);
    auto* cycler = Add<ProbeCycler>(go);
    auto* ev = go->AddComponent<MagicianTent::PostDreamEvent>();
    ev->dreamCompleteFlag = "dreamComplete";
    ev->postMinigameCompleteFlag = "postDream";
    ev->postMinigameId = "post_dream";
    Frame();
    EXPECT_TRUE(show->started.empty());  // not before the settling delay
    // Three frames in all since the component was added, which is enough for the delay to pass.
    Frame(2);
    EXPECT_EQ(show->started, r.starts ? std::vector<std::string>{"post_dream"} : std::vector<std::string>{});
    EXPECT_EQ(cycler->cycles, r.cycles ? 1 : 0);
    if (r.starts) {
      // The end of the show while the scene is loaded leads to the same cycling as a later visit,
      // at once and without a frame.
      save->SetFlag("postDream", 1);
      EXPECT_EQ(cycler->cycles, 1);
      EXPECT_TRUE(cycler->Enabled);
    }
    engine::Destroy(go);
    Frame();
  }
}

// The dream's opening goes when its animation calls it; without a dialogue manager it says so.
TEST_F(PlazaEventsTest, TheDreamOpeningGoes) {
  auto* go = engine::GameObject::Create("DreamStart");
  engine::Ref<engine::GameObject> ref = go;
  // The test calls DestroySelf() itself in place of the animation, and the Ref shows that the
  // object is gone after one frame.
  go->AddComponent<MagicianTent::DreamStartEvent>()->DestroySelf();
  Frame();
  EXPECT_FALSE(static_cast<bool>(ref));
}

}  // namespace
}  // namespace gametest
