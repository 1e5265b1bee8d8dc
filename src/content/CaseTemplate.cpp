/*
 * Turns one case's JSON into a CaseTemplate, from the top down: the case's own fields, then its
 * minigames, then the scene objects of each minigame's layout. Each level gets its own
 * ContentReader, which carries the path walked so far, so an error deep in a layout still names
 * its place in the file. The first fault throws, so a caller gets a complete template or none.
 */
#include "content/CaseTemplate.h"

#include "content/ContentError.h"

namespace Vantor {

namespace {

// Only the name is required. A Read of an absent field leaves its target alone, so the others keep
// the SceneObjectTemplate defaults.
SceneObjectTemplate ReadSceneObject(const ContentReader& r) {
  r.RejectUnknown({"name", "picture", "position", "rotation", "scale", "order", "active"});
  r.Require("name");
  SceneObjectTemplate object;
  r.Read("name", object.name);
  r.ReadPicture("picture", object.picture);
  r.Read("position", object.position);
  r.Read("rotation", object.rotation);
  r.Read("scale", object.scale);
  r.Read("order", object.order);
  r.Read("active", object.active);
  return object;
}

MinigameTemplate ReadMinigame(const ContentReader& r, const MinigameKinds& kinds) {
  r.RejectUnknown({"kind", "position", "settings", "layout"});
  r.Require("kind");
  std::string kindName;
  r.Read("kind", kindName);
  const IMinigameContent* kind = kinds.Find(kindName);
  // Fail throws, so kind is not null from here on.
  if (kind == nullptr) r.Fail("kind", "unknown minigame kind \"" + kindName + "\"");

  MinigameTemplate minigame;
  minigame.kind = kind->Type();
  minigame.kindName = kindName;
  r.Read("position", minigame.position);
  if (r.Has("settings")) {
    minigame.settings = kind->ReadSettings(r.Object("settings"));
  } else {
    // A kind with required values still says which one is missing.
    const nlohmann::json none = nlohmann::json::object();
    // The path is built by hand because there is no node to descend into: for the first step it is
    // "minigames[0].settings".
    minigame.settings =
        kind->ReadSettings(ContentReader(none, r.File(), r.FieldPath("settings"), r.AssetsRoot()));
  }
  for (const ContentReader& object : r.ObjectList("layout"))
    minigame.layout.push_back(ReadSceneObject(object));
  return minigame;
}

}  // namespace

CaseTemplate CaseTemplate::LoadFromFile(const std::filesystem::path& assetsRoot,
                                        const std::string& relativePath, const MinigameKinds& kinds) {
  const nlohmann::json root = ContentReader::ParseFile(assetsRoot / relativePath, relativePath);
  const ContentReader r(root, relativePath, "", assetsRoot);
  r.RejectUnknown({"caseType", "characterName", "characterSprite", "offerCardSprite", "minigames"});
  for (const char* field : {"caseType", "characterName", "characterSprite", "offerCardSprite", "minigames"}) {
    // Checked before reading, since Read and ObjectList pass over an absent field without a word.
    r.Require(field);
  }

  CaseTemplate level;
  level.file = relativePath;
  r.Read("caseType", level.caseType);
  r.Read("characterName", level.characterName);
  r.ReadPicture("characterSprite", level.characterSprite);
  r.ReadPicture("offerCardSprite", level.offerCardSprite);
  // Require only asks that the field is there, so an empty title gets past it.
  if (level.caseType.empty()) r.Fail("caseType", "a case needs a title");
  for (const ContentReader& minigame : r.ObjectList("minigames"))
    level.minigames.push_back(ReadMinigame(minigame, kinds));
  // The case runner starts the first minigame at once; a case without one
  // could never be played nor finished.
  if (level.minigames.empty()) r.Fail("minigames", "a case needs at least one minigame");
  return level;
}

}  // namespace Vantor
