// avatar_source.cpp — from the JSON of a family file, its rig and its motion
// libraries to one AvatarDef per body; and the spreading of key poses over
// the frames of a motion.
#include "avatar_source.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

namespace {

using nlohmann::json;

bool ReadJson(const std::string& path, json* out, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot open";
    return false;
  }
  *out = json::parse(in, nullptr, false, true);
  // Parsing runs with exceptions off and comments allowed, so bad JSON shows up only as a
  // discarded value, which must be tested here before anyone reads it.
  if (out->is_discarded()) {
    *error = path + ": not valid JSON";
    return false;
  }
  return true;
}

// The fallback covers only a missing key or a j that is not an object. A key that is present with
// the wrong type, null included, makes get throw instead.
template <typename T>
T Get(const json& j, const char* key, T fallback) {
  if (j.is_object() && j.contains(key)) return j[key].get<T>();
  return fallback;
}

// Leaves box as it was unless j is an array of exactly six. Callers rely on this to layer boxes:
// read the general one first, then the special one, and an absent special one changes nothing.
void ReadBox(const json& j, int* box) {
  if (!j.is_array() || j.size() != 6) return;
  for (int i = 0; i < 6; i++) box[i] = j[i].get<int>();
}

// Words of a key pose that are not bone angles.
bool IsKeyWord(const std::string& k) {
  // Any other name in a key pose is taken as a bone and must hold a number, so a new non-angle
  // word has to be listed here or ReadMotion refuses it.
  static const std::set<std::string> kWords = {"at", "root", "air", "show", "hide", "alt"};
  return kWords.count(k) != 0;
}

bool ReadMotion(const std::string& name, const json& j, Motion* m, std::string* error) {
  m->name = name;
  m->frames = Get<int>(j, "frames", 1);
  m->loop = Get<bool>(j, "loop", false);
  if (m->frames < 1 || m->frames > 60) {
    *error = "motion " + name + ": frames must be 1..60";
    return false;
  }
  for (const json& k : j.value("keys", json::array())) {
    KeyPose key;
    key.at = Get<int>(k, "at", 0);
    for (auto it = k.begin(); it != k.end(); ++it) {
      if (IsKeyWord(it.key())) continue;
      if (!it.value().is_number()) {
        *error = "motion " + name + ": " + it.key() + " is not an angle";
        return false;
      }
      // The rig is not known here, so a bone name it lacks passes without an error; SpreadMotion
      // looks up angles by the rig's bones and never reads it.
      key.angle[it.key()] = it.value().get<double>();
    }
    if (k.contains("root")) {
      key.rootX = k["root"][0].get<double>();
      key.rootY = k["root"][1].get<double>();
    } else {
      // NaN marks a root that was not given, as 0 is a real position. SpreadMotion replaces it
      // with the root of the key before, or with 0 on the first key.
      key.rootX = key.rootY = std::nan("");
    }
    key.air = Get<bool>(k, "air", false);
    key.show = k.value("show", std::vector<std::string>{});
    key.hide = k.value("hide", std::vector<std::string>{});
    key.alt = k.value("alt", std::map<std::string, std::string>{});
    m->keys.push_back(key);
  }
  // SpreadMotion reads keys[0] without a test, so a motion must hold at least one key.
  if (m->keys.empty()) m->keys.push_back(KeyPose{});
  // SpreadMotion takes the last key at or before a frame as the start and the following one as the
  // target, which works only on keys in rising order.
  std::sort(m->keys.begin(), m->keys.end(), [](const KeyPose& a, const KeyPose& b) { return a.at < b.at; });
  m->hits = j.value("hits", std::vector<int>{});
  m->move = j.value("move", std::vector<int>{});
  m->fx = j.value("fx", std::vector<int>{});
  // A shorter list is fine: SpreadMotion gives 0 to the frames past its end.
  if (int(m->fx.size()) > m->frames) {
    *error = "motion " + name + ": fx has more values than frames";
    return false;
  }
  for (int fx : m->fx) {
    // The game reads a non-zero frame flag also as a brightness step of
    // (fx & 7) - 3, so fading (8 per alpha level) or glow (32 per additive
    // level) without 3 in the low bits would darken the body as well.
    if (fx < 0 || fx > 255 || (fx != 0 && (fx & 7) != 3)) {
      *error = "motion " + name + ": fx " + std::to_string(fx) +
               " is not 0 or 32 * glow + 8 * alpha + 3 (the low bits are the brightness, 3 = unchanged)";
      return false;
    }
  }
  // SpreadMotion indexes move by frame whenever the list is not empty, so a short one would be
  // read past its end.
  if (!m->move.empty() && int(m->move.size()) != m->frames) {
    *error = "motion " + name + ": move needs one value per frame";
    return false;
  }
  return true;
}

bool ReadMagic(const json& j, MagicMotion* mm, std::string* error) {
  // Either explicit frames, or pieces repeated over a number of frames
  // with a turn per frame (a spinning axe, a tumbling body).
  if (j.contains("frameList")) {
    for (const json& f : j["frameList"]) {
      MagicFrame frame;
      for (const json& p : f.value("pieces", json::array())) {
        MagicPiece piece;
        piece.spec.shape = Get<std::string>(p, "shape", "");
        piece.spec.params = p;
        piece.angle = Get<double>(p, "angle", 90.0);
        piece.x = p.contains("at") ? p["at"][0].get<int>() : 0;
        piece.y = p.contains("at") ? p["at"][1].get<int>() : 0;
        piece.fx = Get<int>(p, "fx", 0);
        frame.pieces.push_back(piece);
      }
      frame.hit = Get<bool>(f, "hit", false);
      // The action's box goes in first and the frame's own second, so the frame's wins where both
      // are given.
      ReadBox(j.value("box", json()), frame.box);
      ReadBox(f.value("box", json()), frame.box);
      mm->frames.push_back(frame);
    }
  } else {
    const int n = Get<int>(j, "frames", 1);
    const double spin = Get<double>(j, "spin", 0.0);
    // "hits" comes in two forms: the string "all", or an array of frame numbers counted from 0.
    // The form not used stays empty and matches no frame.
    const std::string hits = j.contains("hits") && j["hits"].is_string() ? j["hits"].get<std::string>() : "";
    const std::vector<int> hitList = j.contains("hits") && j["hits"].is_array() ? j["hits"].get<std::vector<int>>()
                                                                                : std::vector<int>{};
    for (int f = 0; f < n; f++) {
      MagicFrame frame;
      for (const json& p : j.value("pieces", json::array())) {
        MagicPiece piece;
        piece.spec.shape = Get<std::string>(p, "shape", "");
        piece.spec.params = p;
        // The turn grows from the piece's own angle: with angle 90 and spin 45, frames 0, 1 and 2
        // get 90, 135 and 180.
        piece.angle = Get<double>(p, "angle", 90.0) + spin * f;
        piece.x = p.contains("at") ? p["at"][0].get<int>() : 0;
        piece.y = p.contains("at") ? p["at"][1].get<int>() : 0;
        piece.fx = Get<int>(p, "fx", 0);
        frame.pieces.push_back(piece);
      }
      frame.hit = hits == "all" || std::find(hitList.begin(), hitList.end(), f) != hitList.end();
      ReadBox(j.value("box", json()), frame.box);
      mm->frames.push_back(frame);
    }
  }
  // -1 stands for "not given"; ReadAction turns any negative value into the action's own number,
  // so the magic repeats.
  mm->next = Get<int>(j, "next", -1);
  if (mm->frames.empty()) {
    *error = "a magic action has no frames";
    return false;
  }
  return true;
}

bool ReadRig(const json& rig, AvatarDef* def, std::string* error) {
  for (const json& b : rig.value("bones", json::array())) {
    Bone bone;
    bone.name = Get<std::string>(b, "name", "");
    bone.parent = Get<std::string>(b, "parent", "");
    // The slot defaults to the bone's name, so the name must be read before it.
    bone.slot = Get<std::string>(b, "slot", bone.name);
    bone.len = Get<double>(b, "len", 0.0);
    bone.at = Get<double>(b, "at", 1.0);
    bone.side = Get<double>(b, "side", 0.0);
    bone.rest = Get<double>(b, "rest", 0.0);
    bone.relative = Get<bool>(b, "relative", false);
    bone.far = Get<bool>(b, "far", false);
    bone.ground = Get<bool>(b, "ground", false);
    bone.optional = Get<bool>(b, "optional", false);
    bone.part = Get<int>(b, "part", 2);
    bone.order = Get<int>(b, "order", 0);
    if (bone.part < 2 || bone.part > 11) {
      *error = "bone " + bone.name + ": a body part must be 2..11";
      return false;
    }
    def->bones.push_back(bone);
  }
  ReadBox(rig.value("bodyBox", json()), def->bodyBox);
  ReadBox(rig.value("attackBox", json()), def->attackBox);
  return true;
}

// Reads one action: a motion name, {"motion", "next"}, or {"magic", "next"}.
bool ReadAction(int number, const json& j, const AvatarDef& def, ActionDef* a, std::string* error) {
  a->number = number;
  if (j.is_string()) {
    a->motion = j.get<std::string>();
  } else if (j.contains("magic")) {
    a->isMagic = true;
    if (!ReadMagic(j["magic"], &a->magic, error)) return false;
    a->next = a->magic.next < 0 ? number : a->magic.next;
    return true;
  } else {
    a->motion = Get<std::string>(j, "motion", "");
  }
  // The motion is looked up in def, so every motion has to be loaded before the first action is
  // read.
  auto it = def.motions.find(a->motion);
  if (it == def.motions.end()) {
    *error = "action " + std::to_string(number) + ": no motion " + a->motion;
    return false;
  }
  // Without an explicit next, a looping motion stays in its own action and a one-shot returns to
  // action 0.
  a->next = it->second.loop ? number : 0;
  if (j.is_object() && j.contains("next")) a->next = j["next"].get<int>();
  return true;
}

// The looks of the body's slots: each a shape and its params.
void ReadLooks(const json& body, AvatarDef* def) {
  const json looks = body.value("look", json::object());
  for (auto it = looks.begin(); it != looks.end(); ++it) {
    // merge_patch has already removed a slot that a kind sets to null, but a null in the family's
    // own look is still here; it leaves the slot without a look.
    if (it.value().is_null()) continue;
    ShapeSpec spec;
    spec.shape = Get<std::string>(it.value(), "shape", "");
    spec.params = it.value();
    def->looks[it.key()] = spec;
  }
}

bool ReadMotions(const json& motions, AvatarDef* def, std::string* error) {
  for (auto it = motions.begin(); it != motions.end(); ++it) {
    Motion m;
    if (!ReadMotion(it.key(), it.value(), &m, error)) return false;
    // A motion of the same name is replaced whole, not merged key by key, so the last one read
    // wins.
    def->motions[it.key()] = m;
  }
  return true;
}

// Motion libraries first, then the body's own motions; the actions each
// library names are the defaults the body may replace. Sets *actions to
// the merged action table.
bool ReadMotionSets(const json& body, const std::string& libDir, AvatarDef* def, json* actions, std::string* error) {
  *actions = json::object();
  for (const std::string& lib : body.value("motionSets", std::vector<std::string>{"humanoid"})) {
    json set;
    if (!ReadJson(libDir + "/motions/" + lib + ".json", &set, error)) return false;
    if (!ReadMotions(set["motions"], def, error)) return false;
    // The patch works field by field: {"motion": "a", "next": 5} patched with {"next": 7} keeps
    // motion "a". A plain string replaces the whole entry, and null removes it.
    actions->merge_patch(set.value("actions", json::object()));
  }
  if (!ReadMotions(body.value("motions", json::object()), def, error)) return false;
  const json ownActions = body.value("actions", json::object());
  actions->merge_patch(ownActions);
  // Action 27 shows for a frame before the skill's own action takes over:
  // make it the body's first attack unless the body says otherwise.
  if (ownActions.contains("28") && !ownActions.contains("27")) (*actions)["27"] = ownActions["28"];
  return true;
}

bool ReadActions(const json& actions, const std::string& where, AvatarDef* def, std::string* error) {
  for (auto it = actions.begin(); it != actions.end(); ++it) {
    // The patches drop nulls, but a body that sets "28" to null gets that null copied to "27", and
    // it is skipped here.
    if (it.value().is_null()) continue;
    ActionDef a;
    // The key must start with a number, since std::stoi throws on other text.
    if (!ReadAction(std::stoi(it.key()), it.value(), *def, &a, error)) {
      *error = where + ": " + *error;
      return false;
    }
    def->actions.push_back(a);
  }
  // JSON keys come in text order, "10" before "2", so the table is sorted again by number.
  std::sort(def->actions.begin(), def->actions.end(),
            [](const ActionDef& a, const ActionDef& b) { return a.number < b.number; });
  return true;
}

// The order matters: the rig fills the bones and default boxes, the body's boxes then override
// them, and the motions must be in def before ReadActions checks names against them.
bool BuildBody(const json& body, const std::string& libDir, AvatarDef* def, std::string* error) {
  def->motion = Get<int>(body, "motion", 0);
  def->name = Get<std::string>(body, "name", "");
  def->scale = Get<double>(body, "scale", 1.0);

  json rig;
  if (!ReadJson(libDir + "/rigs/" + Get<std::string>(body, "rig", "humanoid") + ".json", &rig, error)) return false;
  if (!ReadRig(rig, def, error)) return false;
  ReadBox(body.value("bodyBox", json()), def->bodyBox);
  ReadBox(body.value("attackBox", json()), def->attackBox);
  ReadLooks(body, def);
  def->restPose = body.value("rest", std::map<std::string, double>{});

  json actions;
  if (!ReadMotionSets(body, libDir, def, &actions, error)) return false;
  if (!ReadActions(actions, "body " + def->name, def, error)) return false;
  def->skills = body.value("skills", std::vector<json>{});
  return true;
}

}  // namespace

bool LoadAvatarFamily(const std::string& path, const std::string& libDir, std::vector<AvatarDef>* out,
                      std::string* error) {
  json family;
  if (!ReadJson(path, &family, error)) return false;
  json common = family;
  // Otherwise each body would carry the whole list of kinds along.
  common.erase("kinds");
  for (const json& kind : family.value("kinds", json::array())) {
    json body = common;
    // Each kind patches a fresh copy, so its overrides don't reach the next one. Nested objects
    // merge, arrays are replaced whole, and null removes what the family set.
    body.merge_patch(kind);
    AvatarDef def;
    if (!BuildBody(body, libDir, &def, error)) {
      *error = path + ": " + *error;
      return false;
    }
    // Bodies are appended and *out is not cleared, so those read before a failing kind remain in
    // it.
    out->push_back(def);
  }
  if (out->empty()) {
    *error = path + ": no kinds";
    return false;
  }
  return true;
}

std::vector<FramePose> SpreadMotion(const AvatarDef& def, const Motion& motion) {
  // Each key carries forward the angles and root of the keys before it.
  std::vector<KeyPose> keys = motion.keys;
  for (size_t i = 0; i < keys.size(); i++) {
    if (i > 0) {
      // emplace keeps an angle the key already has and fills in only the missing ones. Going
      // forward, one step back is enough, because the key before has already collected everything
      // earlier.
      for (const auto& [bone, v] : keys[i - 1].angle) keys[i].angle.emplace(bone, v);
      if (std::isnan(keys[i].rootX)) {
        keys[i].rootX = keys[i - 1].rootX;
        keys[i].rootY = keys[i - 1].rootY;
      }
    } else if (std::isnan(keys[i].rootX)) {
      keys[i].rootX = keys[i].rootY = 0;
    }
  }

  std::vector<FramePose> frames(motion.frames);
  for (int f = 0; f < motion.frames; f++) {
    size_t k0 = 0;
    for (size_t i = 0; i < keys.size(); i++) {
      if (keys[i].at <= f) k0 = i;
    }
    const KeyPose& a = keys[k0];
    const KeyPose* b = nullptr;
    double span = 0;
    if (k0 + 1 < keys.size()) {
      b = &keys[k0 + 1];
      span = b->at - a.at;
    } else if (motion.loop && keys.size() > 1) {
      b = &keys[0];
      // In a loop the last key heads back to the first across the end. With 8 frames and keys at 0
      // and 6 the span is 8 + 0 - 6 = 2, so frame 7 lies halfway.
      span = motion.frames + keys[0].at - a.at;
    }
    // With no target, as after the last key of a one-shot, t stays 0 and the pose holds. The span
    // test keeps two keys on the same frame from dividing by zero.
    const double t = (b != nullptr && span > 0) ? (f - a.at) / span : 0.0;

    FramePose& fp = frames[f];
    for (const Bone& bone : def.bones) {
      const auto ra = def.restPose.find(bone.name);
      const double rest = bone.rest + (ra != def.restPose.end() ? ra->second : 0.0);
      const auto va = a.angle.find(bone.name);
      const double v0 = va != a.angle.end() ? va->second : 0.0;
      double v1 = v0;
      if (b != nullptr) {
        const auto vb = b->angle.find(bone.name);
        // A bone the target doesn't name holds its angle rather than swinging to 0.
        v1 = vb != b->angle.end() ? vb->second : v0;
      }
      // Key angles are offsets from rest: rest 15, v0 20, v1 40 and t 0.5 give 45. The blend is
      // plain linear, so 350 to 10 passes through 180, not through 0.
      fp.angle[bone.name] = rest + v0 + (v1 - v0) * t;
    }
    fp.rootX = a.rootX + ((b != nullptr ? b->rootX : a.rootX) - a.rootX) * t;
    fp.rootY = a.rootY + ((b != nullptr ? b->rootY : a.rootY) - a.rootY) * t;
    // Unlike angles and root, these are neither blended nor carried forward: they hold from one
    // key to the next, and a key that omits "hide" ends the hiding.
    fp.air = a.air;
    fp.show = a.show;
    fp.hide = a.hide;
    fp.alt = a.alt;
    fp.hit = std::find(motion.hits.begin(), motion.hits.end(), f) != motion.hits.end();
    fp.move = motion.move.empty() ? 0 : motion.move[f];
    fp.fx = f < int(motion.fx.size()) ? motion.fx[f] : 0;
  }
  return frames;
}
