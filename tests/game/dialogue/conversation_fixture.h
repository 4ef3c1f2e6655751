/*
 * Gives conversation tests a complete world without a scene file: the fixture's constructor
 * creates the objects, links them and runs two frames so that they start. A test then passes lines
 * to the dialogue manager with Talk, moves on with Press or PressAndSettle, and reads the text on
 * screen with Shown. Bubbles are put together asleep and animate through RiseAndFade, which also
 * counts its calls. TestShowObject plays an object that holds up the conversation until its timer
 * releases the lock.
 */
#pragma once
// A conversation-ready world built in code: the game-manager services, a hero with an animator,
// the per-scene manager with its interaction registry, and a dialogue manager with a speech
// bubble and a description bubble whose appear animation is a plain rise and fade.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/object/transform.h"
#include "engine/text/text_label.h"
#include "engine/text/typewriter.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/audio/audio_source.h"
#include "src/core/audio_source_handler.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/local_manager.h"
#include "src/core/random_audio_queue.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/settings.h"
#include "src/dialogue/dialogue_bubble.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/dialogue/dialogue_object.h"
#include "src/ui/i_shortcut_tween.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/player/player_controller.h"
#include "tests/game/game_fixture.h"

namespace gametest {

using fennow::Dialogue::DialogueBubble;
using fennow::Dialogue::DialogueManager;
using fennow::Dialogue::Sentence;

// Rises by 10 and fades its image to 0.8 (in) or back down and to 0 (out).
class RiseAndFade : public engine::Component, public fennow::Tools::Tweens::IShortcutTween {
 public:
  float duration = 0.2f;
  fennow::Tools::Tweens::TweenPair TweenIn() override { return Make(10, 0.8f); }
  fennow::Tools::Tweens::TweenPair TweenOut() override { return Make(-10, 0); }
  float TweenDuration() const override { return duration; }
  // Count the requests for each direction, so a test can tell how often a bubble was told to
  // appear or leave.
  int ins = 0, outs = 0;

 private:
  // Both tweens start at once and last equally long. The target is taken from the current height,
  // so 100 goes to 110 and back to 100 only if the first move has finished; turning round at 105
  // would end at 95.
  fennow::Tools::Tweens::TweenPair Make(float dy, float alpha) {
    (dy > 0 ? ins : outs)++;
    engine::Transform* t = transform();
    engine::TweenHandle move = engine::Tweens::MoveY(t, t->position().y + dy, duration);
    engine::TweenHandle fade;
    // Without an image there is nothing to fade, and a delay of the same length fills the second
    // place so that the pair still ends together.
    if (auto* image = gameObject()->GetComponent<engine::Image>()) fade = engine::Tweens::Fade(image, alpha, duration);
    else fade = engine::Tweens::Delay(duration);
    return {move, fade};
  }
};

// A dialogue object that appears over `appear` seconds and then releases the lock.
class TestShowObject : public fennow::Dialogue::DialogueObject {
 public:
  float appear = 0.3f;
  int invoked = 0, hidden = 0;
  void onInvoke() override {
    ++invoked;
    // The object is passed as a parameter and not captured. The coroutine keeps its own copy of
    // parameters, while captures live in the lambda object, which is gone by the time the wait
    // ends.
    StartRoutine([](TestShowObject* self) -> engine::Routine {
      co_await engine::WaitForSeconds(self->appear);
      self->releaseLock();
    }(this));
  }
  void onHide() override { ++hidden; }
};

// There is one state and no transitions, so the triggers exist to be set but the animator stays in
// Idle.
inline const char* kTestHeroController = R"({
  "parameters": {"talk": "trigger", "idle": "trigger", "book": "trigger", "wave": "trigger",
                 "TalkBlend": "float"},
  "clips": {"idle": {"frames": ["fennow/idle_0.svg"], "fps": 1}},
  "states": [{"name": "Idle", "clip": "idle"}],
  "default": "Idle"
})";

class ConversationTest : public GameTest {
 protected:
  ConversationTest() {
    auto* gmGo = engine::GameObject::Create("GameManager");
    settings_ = gmGo->AddComponent<fennow::GameManagement::Settings>();
    // Short typing delays keep the tests quick; Talk passes the same 0.01 s for its lines.
    settings_->defaultCharacterDelay = 0.01f;
    gmGo->AddComponent<fennow::GameManagement::InputManager>();
    gmGo->AddComponent<fennow::GameManagement::SceneTransitionManager>();
    save_ = gmGo->AddComponent<SaveManager>();
    // The flags have to be known before the start-up frames run and before a test reads or sets
    // one.
    ApplyContentSchema(*save_);
    save_->syncWrites = false;
    gmGo->AddComponent<fennow::GameManagement::GameManager>();

    hero_ = engine::GameObject::Create("Fennow");
    player_ = hero_->AddComponent<fennow::Player::PlayerController>();
    heroAnimator_ = AddAnimator(hero_);

    auto* localGo = engine::GameObject::Create("LocalManager");
    interactions_ = localGo->AddComponent<fennow::Interaction::InteractionManager>();
    localGo->AddComponent<fennow::GameManagement::LocalManager::LocalManager>();

    managerGo_ = engine::GameObject::Create("DialogueManager");
    sounds_ = AddSounds(managerGo_, {"BubbleAppears", "Continue", "BubbleDisappears"});
    speech_ = MakeBubble("SpeechBubble", true);
    description_ = MakeBubble("DescriptionBubble", false);
    // The bubbles already exist at this point, so both can be linked before the frames below start
    // the manager.
    manager_ = managerGo_->AddComponent<DialogueManager>();
    manager_->dialogueBubble = speech_;
    manager_->descriptionBubble = description_;
    // Has to be set before the start-up frames, because the manager loads its files during them.
    manager_->descriptionFileName = "Desc_ConversationTest";
    Frame(2);  // start-up: files loaded, both bubbles woken once
  }

  static engine::Animator* AddAnimator(engine::GameObject* go) {
    auto* animator = go->AddComponent<engine::Animator>();
    std::vector<std::string> errors;
    animator->SetController(engine::ParseAnimatorController(kTestHeroController, "test", &errors));
    return animator;
  }

  static fennow::Audio::AudioSourceHandler* AddSounds(engine::GameObject* go, std::vector<std::string> names) {
    // The effect list is read when the handler wakes: build it on a sleeping object.
    bool wasActive = go->activeSelf();
    go->SetActive(false);
    auto* handler = go->AddComponent<fennow::Audio::AudioSourceHandler>();
    for (const std::string& n : names) {
      fennow::Audio::SoundEffect e;
      e.Name = n;
      // The effect keeps the name giggle but borrows the click clip, so looking it up by name
      // still works.
      e.AudioClip = engine::AudioClip::Find(n == "giggle" ? "click" : n);
      handler->soundEffects.push_back(e);
    }
    // Puts back the earlier state instead of always waking the object, so one that was asleep
    // stays asleep. If it was awake, the handler wakes now, with its list complete.
    go->SetActive(wasActive);
    return handler;
  }

  static bool Playing(fennow::Audio::AudioSourceHandler* handler, const std::string& name) {
    for (const auto& e : handler->soundEffects)
      if (e.Name == name) return e.AudioSource && e.AudioSource->isPlaying();
    // An unknown name counts as not playing, just like an effect that has no source yet.
    return false;
  }

  // MakeBubble always attaches to managerGo_, so the parent is swapped in for the call and then
  // put back. Without the second step, later bubbles would end up under the wrong object.
  DialogueBubble* MakeBubbleUnder(engine::GameObject* parent) {
    engine::GameObject* saved = managerGo_;
    managerGo_ = parent;
    DialogueBubble* b = MakeBubble("Bubble", false);
    managerGo_ = saved;
    return b;
  }

  DialogueBubble* MakeBubble(const std::string& name, bool withName) {
    auto* go = engine::GameObject::Create(name, managerGo_->transform());
    // Keeps the parts from waking while half built. The bubble is returned still inactive, and
    // whoever uses it has to wake it.
    go->SetActive(false);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
    go->AddComponent<engine::RectTransform>();
    // Starts fully transparent, so the bubble becomes visible only through the fade to 0.8.
    go->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
    go->AddComponent<RiseAndFade>();
    auto* textGo = engine::GameObject::Create("Text", go->transform());
    textGo->AddComponent<engine::TextLabel>();
    textGo->AddComponent<engine::Typewriter>();
    auto* promptGo = engine::GameObject::Create("AdvancePrompt", go->transform());
    auto* prompt = promptGo->AddComponent<engine::Image>();
    // Added after the image, the tween, the label and the typewriter, so everything it works with
    // is already there.
    auto* bubble = go->AddComponent<DialogueBubble>();
    bubble->advancePrompt = prompt;
    bubble->delayToTyperStart = 0.1f;
    if (withName) {
      auto* boxGo = engine::GameObject::Create("NameBox", go->transform());
      boxGo->AddComponent<engine::RectTransform>();
      bubble->nameBox = boxGo->AddComponent<engine::Image>();
      auto* nameGo = engine::GameObject::Create("NameText", boxGo->transform());
      bubble->nameText = nameGo->AddComponent<engine::TextLabel>();
      // The box and its text are switched off separately, so showing a name means activating both.
      boxGo->SetActive(false);
      nameGo->SetActive(false);
    }
    return bubble;
  }

  // Works on the Confirm action and not on a key, so it does not depend on key bindings. The frame
  // after the release makes the next call a new press.
  void Press() {
    auto& actions = engine::InputSystem::Get().actions();
    actions.InjectAction("Confirm", true);
    Frame();
    actions.InjectAction("Confirm", false);
    Frame();
  }
  // Presses Confirm, then lets the line type out.
  void PressAndSettle(int frames = 40) {
    Press();
    // The default of 40 frames is about 0.67 s at 60 frames per second. At 0.01 s a character that
    // suits short lines; a long one needs a larger count.
    Frame(frames);
  }

  std::vector<Sentence> Lines(std::initializer_list<Sentence> s) { return s; }
  static Sentence T(std::string text) { return Sentence("text", std::move(text), ""); }

  // Without further arguments the line has no speaker, no name and no end callback, and the
  // conversation is placed at (0, 100, 0).
  void Talk(std::vector<Sentence> lines, engine::GameObject* speaker = nullptr, std::string name = "",
            DialogueManager::EndEvent end = {}) {
    manager_->StartDialogue(std::move(lines), 0.01f, {0, 100, 0}, std::move(end), speaker, std::move(name), "test");
  }
  // An empty result can mean that there is no current bubble or that the bubble shows no text yet;
  // a test that must tell them apart has to check CurrentBubble.
  std::string Shown() const {
    DialogueBubble* b = manager_->CurrentBubble();
    return b ? b->VisibleText() : std::string();
  }

  // The pointers below do not own anything: the objects belong to the world, and a pointer is no
  // longer valid once a test destroys its object.
  fennow::GameManagement::Settings* settings_ = nullptr;
  SaveManager* save_ = nullptr;
  engine::GameObject* hero_ = nullptr;
  fennow::Player::PlayerController* player_ = nullptr;
  engine::Animator* heroAnimator_ = nullptr;
  fennow::Interaction::InteractionManager* interactions_ = nullptr;
  engine::GameObject* managerGo_ = nullptr;
  fennow::Audio::AudioSourceHandler* sounds_ = nullptr;
  DialogueBubble* speech_ = nullptr;
  DialogueBubble* description_ = nullptr;
  DialogueManager* manager_ = nullptr;
};

}  // namespace gametest
