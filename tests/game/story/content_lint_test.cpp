// The story data agrees with itself: every dialogue and description id, flag, scene, sound and
// dialogue object the scenes and conversations name exists; every conversation starts with a
// text sentence; every location flag has a place on the map. Scenes are read as the engine
// builds them, so a value set in a prefab, a variant or an override counts where it lands.
// (That every scene and prefab loads, sprites and clips included, is checked by the scene lint.)

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/object/world.h"
#include "engine/scene/scene_dump.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"
#include "src/game.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Map locations whose scenes belong to later chapters: the map shows them, travel comes later.
const std::set<std::string> kLaterScenes = {"Field",  "Marketplace",     "Plaza", "Theater",
                                            "Lagoon", "SalamandroHouse", "Villa", "EastForest"};

json ReadJson(const fs::path& path) {
  auto text = engine::Files::ReadText(path.string());
  if (!text) return json();
  return json::parse(*text, nullptr, false);
}

fs::path Assets() { return fs::path(engine::Files::AssetRoot()); }

// One conversation file: id → sentences.
using Conversations = std::map<std::string, json>;

Conversations LoadConversations(const fs::path& path) {
  Conversations out;
  json j = ReadJson(path);
  if (!j.is_object() || !j.contains("dialogues")) return out;
  for (const json& d : j["dialogues"])
    if (d.contains("id") && d.contains("sentences")) out[d["id"].get<std::string>()] = d["sentences"];
  return out;
}

// Every object of a built tree, depth first, with its path.
void VisitObjects(const json& object, const std::function<void(const json&, const std::string&)>& visit,
                  const std::string& path = "") {
  const std::string name = object.value("name", "GameObject");
  const std::string me = path.empty() ? name : path + "/" + name;
  visit(object, me);
  if (object.contains("children"))
    for (const json& c : object["children"]) VisitObjects(c, visit, me);
}

// Objects as the engine builds them (prefabs opened, overrides applied, every field with its
// value), written back in the scene format and taken down again.
json Built(const std::vector<engine::GameObject*>& roots) {
  json out = json::array();
  for (engine::GameObject* r : roots) out.push_back(json::parse(engine::DumpObject(*r)));
  for (engine::GameObject* r : roots) engine::World::Get().DestroyImmediate(r);
  return out;
}

json BuildPrefab(const std::string& name) {
  std::vector<std::string> errors;
  auto bp = engine::Blueprint::PreparePrefab(name, errors);
  EXPECT_NE(bp, nullptr) << name;
  return bp ? Built(bp->Commit(nullptr)) : json::array();
}

struct Scene {
  std::string name;
  std::vector<std::pair<std::string, json>> objects;  // path, object
};

std::vector<Scene> LoadScenes() {
  std::vector<Scene> scenes;
  for (const auto& e : fs::directory_iterator(Assets() / "scenes")) {
    if (e.path().extension() != ".json") continue;
    Scene s{e.path().stem().string(), {}};
    std::string error;
    auto file = engine::SceneFile::Read(e.path().string(), "assets/scenes/" + s.name + ".json", &error);
    std::vector<std::string> errors;
    auto bp = file ? engine::Blueprint::PrepareScene(*file, errors) : nullptr;
    if (!bp) continue;  // the scene lint names what is wrong with it
    for (const json& o : Built(bp->Commit(nullptr)))
      VisitObjects(o, [&](const json& obj, const std::string& p) { s.objects.emplace_back(p, obj); });
    scenes.push_back(std::move(s));
  }
  return scenes;
}

const json* Component(const json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const json& c : object["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

std::string Field(const json* component, const std::string& field) {
  if (!component || !component->contains("fields") || !(*component)["fields"].contains(field)) return {};
  const json& v = (*component)["fields"][field];
  return v.is_string() ? v.get<std::string>() : std::string();
}

class ContentLintTest : public GameTest {
 protected:
  ContentLintTest() { fennow::RegisterGameTypes(); }
  void SetUp() override {
    scenes = LoadScenes();
    json gm = BuildPrefab("GameManager")[0];
    if (const json* save = Component(gm, "SaveManager")) {
      for (const json& f : (*save)["fields"]["flags"]) flags.insert(f[0].get<std::string>());
      for (const json& f : (*save)["fields"]["locations"]) locations.insert(f[0].get<std::string>());
    }
  }
  bool FlagKnown(const std::string& f) const { return flags.count(f) || locations.count(f); }
  bool SceneKnown(const std::string& s) const { return engine::SceneManager::SceneExists(s); }
  Conversations Dialogue(const std::string& file) const {
    return LoadConversations(Assets() / "Text" / "sch" / "Dialogue" / (file + ".json"));
  }
  Conversations Interactions(const std::string& file) const {
    return LoadConversations(Assets() / "Text" / "sch" / "Interactions" / (file + ".json"));
  }
  // The dialogue objects (children of the scene's dialogue manager) by name.
  static std::set<std::string> DialogueObjects(const Scene& s) {
    std::set<std::string> names;
    std::string manager;
    for (const auto& [path, obj] : s.objects)
      if (Component(obj, "DialogueManager")) manager = path + "/";
    for (const auto& [path, obj] : s.objects)
      if (!manager.empty() && path.rfind(manager, 0) == 0 && path.find('/', manager.size()) == std::string::npos)
        names.insert(obj.value("name", ""));
    return names;
  }

  // The checks every conversation of a file passes where it is used.
  void CheckConversation(const std::string& where, const std::string& id, const json& sentences, bool isDescription,
                         const std::set<std::string>& objects, const std::set<std::string>& sounds) {
    SCOPED_TRACE(where + ":" + id);
    ASSERT_FALSE(sentences.empty()) << "an empty conversation";
    EXPECT_EQ(sentences[0].value("type", ""), "text") << "the first sentence is always typed";
    for (const json& s : sentences) {
      const std::string type = s.value("type", ""), content = s.value("content", ""),
                        params = s.value("parameters", "");
      if (type == "flag") {
        EXPECT_TRUE(FlagKnown(content)) << "unknown flag " << content;
        EXPECT_TRUE(params.rfind("value=", 0) == 0 && params.find(' ') == std::string::npos && params.size() > 6 &&
                    params.find_first_not_of("-0123456789", 6) == std::string::npos)
            << "flag " << content << " wants value=N, has '" << params << "'";
      } else if (type == "goto") {
        EXPECT_TRUE(SceneKnown(content)) << "goto a scene that does not exist: " << content;
      } else if (type == "object") {
        EXPECT_TRUE(objects.count(content)) << "no dialogue object " << content;
      } else if (type == "animation" || type == "sfx") {
        EXPECT_FALSE(isDescription) << "descriptions hold no " << type << " sentences";
        if (type == "sfx") {
          EXPECT_TRUE(sounds.count(content)) << "the speaker has no sound " << content;
        }
      } else {
        EXPECT_TRUE(type == "text" || type == "fennow") << "unknown sentence type " << type;
      }
    }
  }

  // The conversations an object with a DialogueObject may start: its DialogueID and every id
  // field of its components (a string field named ...Id or ...ID, or a list named ...Ids): the
  // cycler's lines, the ids events switch to.
  static std::vector<std::string> ConversationIds(const json& obj) {
    std::vector<std::string> ids;
    auto isId = [](const std::string& f, const char* end) {
      const std::size_t n = std::strlen(end);
      return f.size() > n && f.compare(f.size() - n, n, end) == 0;
    };
    for (const json& c : obj["components"]) {
      if (!c.contains("fields") || c.value("type", "") == "LocalizableText") continue;
      for (const auto& [field, value] : c["fields"].items()) {
        if (value.is_string() && (isId(field, "Id") || isId(field, "ID")) && !value.get<std::string>().empty())
          ids.push_back(value.get<std::string>());
        if (value.is_array() && isId(field, "Ids"))
          for (const json& id : value)
            if (id.is_string()) ids.push_back(id.get<std::string>());
      }
    }
    return ids;
  }

  // A group talk: its id names one of its conversations, and every step's line is in the file of
  // the character who says it.
  void CheckGroupTalk(const Scene& s, const json& talk) {
    std::set<std::string> names;
    for (const json& d : talk["fields"]["dialogues"]) names.insert(d.value("Name", ""));
    EXPECT_TRUE(names.count(Field(&talk, "dialogueId")))
        << "the group talk has no conversation " << Field(&talk, "dialogueId");
    for (const json& d : talk["fields"]["dialogues"])
      for (const json& step : d["sentences"]) {
        const json& target = step["Target"];
        const std::string at = target.is_object()   ? target.value("path", "")
                               : target.is_string() ? target.get<std::string>()
                                                    : "";
        std::string file;
        for (const auto& [path, obj] : s.objects)
          if (const json* o = Component(obj, "DialogueObject"); o && path == at) file = Field(o, "fileName");
        EXPECT_FALSE(file.empty()) << "a group-talk step names no character: " << at;
        if (!file.empty()) {
          EXPECT_TRUE(Dialogue(file).count(step.value("DialogueId", "")))
              << "no conversation " << step.value("DialogueId", "") << " in " << file;
        }
      }
  }

  // Descriptions a minigame's code narrates, by the manager that does.
  inline static const std::map<std::string, std::vector<std::string>> kNarratedIds = {
      {"GearsMinigameManager", {"puzzle_explanation"}},
      {"StampPuzzleManager", {"before_puzzle", "after_puzzle_1", "after_puzzle_2"}},
  };

  std::vector<Scene> scenes;
  std::set<std::string> flags, locations;
};

TEST_F(ContentLintTest, ConversationsAndDescriptionsOfEveryScene) {
  ASSERT_FALSE(flags.empty());
  const Conversations npcNames = Interactions("NPC");
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    const std::set<std::string> objects = DialogueObjects(s);
    std::string descFile;
    for (const auto& [path, obj] : s.objects)
      if (const json* m = Component(obj, "DialogueManager")) descFile = Field(m, "descriptionFileName");
    const Conversations descriptions = descFile.empty() ? Conversations{} : Interactions(descFile);
    if (!descFile.empty())
      for (const auto& [id, sentences] : descriptions) CheckConversation(descFile, id, sentences, true, objects, {});

    for (const auto& [path, obj] : s.objects) {
      SCOPED_TRACE(path);
      if (const json* d = Component(obj, "DescriptionObject")) {
        EXPECT_FALSE(descFile.empty()) << "a description in a scene without a description file";
        EXPECT_TRUE(descriptions.count(Field(d, "id"))) << "no description " << Field(d, "id") << " in " << descFile;
      }
      if (const json* d = Component(obj, "DialogueObject")) {
        // A speaker whose name shows is named as their key in the NPC file.
        if ((*d)["fields"].value("showName", false)) {
          const std::string key = obj.value("name", "");
          EXPECT_TRUE(npcNames.count(key)) << "no display name for the speaker " << key << " in Interactions/NPC";
        }
        const std::string file = Field(d, "fileName");
        const Conversations talk = Dialogue(file);
        EXPECT_FALSE(talk.empty()) << "no dialogue file " << file;
        std::set<std::string> sounds;
        if (const json* a = Component(obj, "AudioSourceHandler"); a && (*a)["fields"].contains("soundEffects"))
          for (const json& e : (*a)["fields"]["soundEffects"]) sounds.insert(e.value("Name", ""));
        for (const std::string& id : ConversationIds(obj)) {
          auto it = talk.find(id);
          EXPECT_NE(it, talk.end()) << "no conversation " << id << " in " << file;
          if (it != talk.end()) CheckConversation(file, id, it->second, false, objects, sounds);
        }
      }
      if (const json* m = Component(obj, "MultiTargetDialogue")) CheckGroupTalk(s, *m);
      if (const json* t = Component(obj, "LocalizableText"); t && !Field(t, "file").empty()) {
        const Conversations texts = Interactions(Field(t, "file"));
        EXPECT_TRUE(texts.count(Field(t, "id")))
            << "no text " << Field(t, "id") << " in Interactions/" << Field(t, "file");
      }
      for (const auto& [type, ids] : kNarratedIds) {
        if (!Component(obj, type)) continue;
        for (const std::string& id : ids)
          EXPECT_TRUE(descriptions.count(id)) << type << " narrates " << id << ", which " << descFile << " lacks";
      }
    }
  }
}

TEST_F(ContentLintTest, FlagsScenesAndAreasTheScenesName) {
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    for (const auto& [path, obj] : s.objects) {
      SCOPED_TRACE(path);
      if (!obj.contains("components")) continue;
      for (const json& c : obj["components"]) {
        if (!c.contains("fields")) continue;
        const std::string type = c.value("type", "");
        for (const auto& [field, value] : c["fields"].items()) {
          if (!value.is_string()) continue;
          const std::string v = value.get<std::string>();
          // Fields that hold flag names: flagName and every ...Flag.
          const bool isFlag =
              field == "flagName" || (field.size() > 4 && field.compare(field.size() - 4, 4, "Flag") == 0);
          if (isFlag) {
            EXPECT_TRUE(FlagKnown(v)) << type << "." << field << ": unknown flag " << v;
          }
          const bool isScene = field == "targetScene" || field == "startScene" || field == "introScene";
          if (isScene && !(type == "MapLocation" && kLaterScenes.count(v))) {
            EXPECT_TRUE(SceneKnown(v)) << type << "." << field << ": no scene " << v;
          }
          if ((type == "LocalManager" && field == "currentArea") ||
              (type == "SetLocationVisited" && field == "locationName")) {
            EXPECT_TRUE(locations.count(v)) << type << "." << field << ": not a map location: " << v;
          }
        }
      }
    }
  }
}

// A scene of the story the hero walks in (its LocalManager keeps it as the resume point) has
// what every such scene needs: the map, the tea book, its interaction manager and a dialogue
// manager; a minigame (a scene with an instructions card) has its menu. Scenes for tests (names ending in "Test",
// "TestField", "Smoke" or "SmokeNext") are left alone.
TEST_F(ContentLintTest, WalkableScenesHaveTheirSharedPiecesAndMinigamesTheirMenu) {
  int walkable = 0;
  auto isTestScene = [](const std::string& name) {
    for (const char* end : {"Test", "TestField", "Smoke", "SmokeNext"}) {
      const std::size_t n = std::strlen(end);
      if (name.size() > n && name.compare(name.size() - n, n, end) == 0) return true;
    }
    return false;
  };
  for (const Scene& s : scenes) {
    if (isTestScene(s.name)) continue;
    SCOPED_TRACE(s.name);
    auto has = [&](const std::string& type) {
      for (const auto& [path, obj] : s.objects)
        if (Component(obj, type)) return true;
      return false;
    };
    bool story = false;
    for (const auto& [path, obj] : s.objects)
      if (const json* l = Component(obj, "LocalManager"); l && (*l)["fields"].value("setAsLastScene", false))
        story = true;
    if (story && has("PlayerController")) {
      ++walkable;
      for (const char* type : {"MapBase", "TeaBook", "InteractionManager", "DialogueManager"})
        EXPECT_TRUE(has(type)) << "a walkable scene without its " << type;
    }
    if (has("MinigameInstructions")) {
      EXPECT_TRUE(has("MinigameMenu")) << "a minigame without its menu";
    }
  }
  EXPECT_GE(walkable, 3);
}

TEST_F(ContentLintTest, EveryLocationFlagHasAPlaceOnTheMap) {
  std::set<std::string> onMap;
  json map = BuildPrefab("Map")[0];
  VisitObjects(map, [&](const json& obj, const std::string&) {
    if (const json* l = Component(obj, "MapLocation")) {
      onMap.insert(Field(l, "areaName"));
      EXPECT_EQ(Field(l, "areaName"), Field(l, "targetScene"));
    }
  });
  ASSERT_FALSE(locations.empty());
  for (const std::string& l : locations) EXPECT_TRUE(onMap.count(l)) << "location " << l << " is not on the map";
  for (const std::string& l : onMap)
    EXPECT_TRUE(locations.count(l)) << "the map shows " << l << ", not a location flag";
}

// A character's idle lines only advance if its cycler hears the end of each talk: the
// interactable it drives calls CycleId on it from its end event.
TEST_F(ContentLintTest, EveryCyclerIsCalledWhenItsConversationEnds) {
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    for (const auto& [path, obj] : s.objects) {
      if (!Component(obj, "DialogueCycler")) continue;
      SCOPED_TRACE(path);
      const json* driven = nullptr;
      for (const char* type : {"DialogueObject", "DescriptionObject", "MultiTargetDialogue"})
        if (!driven) driven = Component(obj, type);
      ASSERT_NE(driven, nullptr) << "a cycler with nothing to cycle";
      bool wired = false;
      if (driven->contains("fields") && (*driven)["fields"].contains("OnInteractionEnd"))
        for (const json& call : (*driven)["fields"]["OnInteractionEnd"])
          wired |= call.value("type", "") == "DialogueCycler" && call.value("method", "") == "CycleId" &&
                   (call.value("target", "") == path || call.value("target", "") == ".");
      EXPECT_TRUE(wired) << "the cycler is never told that a conversation ended: add {\"target\": \"" << path
                         << "\", \"type\": \"DialogueCycler\", \"method\": \"CycleId\"} to OnInteractionEnd";
    }
  }
}

// After the walk up to a character the hero looks at him: standing right of him, he faces left.
TEST_F(ContentLintTest, TheHeroFacesTheCharacterHeWalksUpTo) {
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    for (const auto& [path, obj] : s.objects) {
      const json* walk = Component(obj, "PlayerWalkTo");
      if (!walk || !Component(obj, "DialogueObject") || !walk->contains("fields")) continue;
      SCOPED_TRACE(path);
      const json& f = (*walk)["fields"];
      float heroRightBy = 0;
      if (f.value("isInBezierScene", false)) {
        if (!f.contains("bezierDestination") || !obj.contains("position")) continue;
        heroRightBy = f["bezierDestination"].get<float>() - obj["position"][0].get<float>();
      } else {
        if (!f.contains("RelativeDestination")) continue;
        heroRightBy = f["RelativeDestination"][0].get<float>();
      }
      if (heroRightBy == 0) continue;
      EXPECT_EQ(f.value("flipOnWalkEnd", false), heroRightBy > 0)
          << "the hero stops " << (heroRightBy > 0 ? "right" : "left") << " of the character and must face him";
    }
  }
}

// Scenes the tests build their cases in (ConversationTest, HeroTest, CoreSmoke, ...), not the game's.
bool IsTestScene(const std::string& name) {
  return name.find("Test") != std::string::npos || name.find("Smoke") != std::string::npos;
}

// The hero turns shy near the characters of a scene: every one of them is on the list of the
// scene's shy check.
TEST_F(ContentLintTest, EveryCharacterIsOnItsScenesShyList) {
  for (const Scene& s : scenes) {
    if (IsTestScene(s.name)) continue;
    SCOPED_TRACE(s.name);
    std::set<std::string> shy;
    for (const auto& [path, obj] : s.objects)
      if (const json* c = Component(obj, "ShyAnimationCheck"); c && (*c)["fields"].contains("charactersInScene"))
        for (const json& who : (*c)["fields"]["charactersInScene"])
          if (who.is_string()) shy.insert(who.get<std::string>());
    for (const auto& [path, obj] : s.objects) {
      if (Component(obj, "DialogueObject") && Component(obj, "PlayerWalkTo")) {
        EXPECT_TRUE(shy.count(path)) << path << " is not on the shy list of the scene's LocalManager";
      }
    }
  }
}

// Every hero has footsteps: his walk's clip events play a sound from his own queue.
TEST_F(ContentLintTest, EveryHeroHasFootsteps) {
  for (const Scene& s : scenes) {
    if (IsTestScene(s.name)) continue;
    for (const auto& [path, obj] : s.objects) {
      if (!Component(obj, "PlayerController")) continue;
      SCOPED_TRACE(s.name + ":" + path);
      const json* queue = Component(obj, "RandomAudioQueue");
      const json* sounds = Component(obj, "AudioSourceHandler");
      EXPECT_TRUE(queue && sounds) << "a hero without footsteps";
      if (!queue || !sounds) continue;
      std::set<std::string> names;
      for (const json& e : (*sounds)["fields"]["soundEffects"]) names.insert(e.value("Name", ""));
      EXPECT_GE((*queue)["fields"]["soundsToQueue"].size(), 2u);
      for (const json& step : (*queue)["fields"]["soundsToQueue"])
        EXPECT_TRUE(names.count(step.get<std::string>())) << "no sound " << step;
    }
  }
}

}  // namespace
}  // namespace gametest
