/*
 * Turns the YAML keys of an object into components and settings on that object, and a scene's clip
 * entries into animation clips. The caller picks a reader from the table by key and gives it a
 * ComponentInput, which carries the object and resolves names of art, sounds and clips. Most
 * component readers build the component on the side and attach it at the end, while the collider
 * and audio readers fill one that the object has already added. Bad input is reported through the
 * YAML reader's fail with the node at fault, and the code after such a call counts on it not
 * returning.
 */
#include "platform/scene/component_readers.hpp"

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"

namespace sm {

SpriteRef ComponentInput::art(const YAML::Node& n) const {
  const std::string ref = in.as<std::string>(n, "art name");
  SpriteRef s = assets.sprite(ref);
  if (!s) in.fail(n, "unknown art '" + ref + "'");
  return s;
}

ClipRef ComponentInput::sound(const YAML::Node& n) const {
  const std::string ref = in.as<std::string>(n, "sound name");
  ClipRef c = assets.clip(ref);
  if (!c) in.fail(n, "unknown sound '" + ref + "'");
  return c;
}

// Finds a clip by name in the scene being built. The pointer is borrowed, so the clip has to
// outlive the animators that hold it.
const Clip* ComponentInput::clip(const YAML::Node& n) const {
  const std::string name = in.as<std::string>(n, "clip name");
  // Without a scene, as for a copy made at run time, the iterator is just a placeholder. The next
  // line tests `scene` first, so the placeholder is not compared and the name is reported as
  // unknown.
  auto it = scene ? scene->clips.find(name) : decltype(scene->clips.end()){};
  if (!scene || it == scene->clips.end()) in.fail(n, "unknown clip '" + name + "'");
  return it->second.get();
}

namespace {

void readTag(const ComponentInput& c, const YAML::Node& v) {
  c.world.data(c.object).tag = c.in.as<std::string>(v, "tag");
}

void readPlace(const ComponentInput& c, const YAML::Node& v) {
  c.object.setPosition(c.in.vec(v, {0, 0, 0}));
}

void readAngle(const ComponentInput& c, const YAML::Node& v) {
  // A single number turns the object about z, so 30 becomes (0, 0, 30); any other form is read as
  // angles for all three axes.
  c.object.setAngles(v.IsScalar() ? glm::vec3(0, 0, c.in.as<float>(v, "angle"))
                                  : c.in.vec(v, {0, 0, 0}));
}

void readScale(const ComponentInput& c, const YAML::Node& v) {
  c.object.setScale(c.in.vec(v, {1, 1, 1}));
}

void readActive(const ComponentInput& c, const YAML::Node& v) {
  c.world.data(c.object).activeSelf = c.in.flag(v);
}

void readKeep(const ComponentInput& c, const YAML::Node& v) {
  c.world.data(c.object).keep = c.in.flag(v);
}

// Takes either a bare art name or a map of settings. The renderer is attached after its keys are
// read, and replaces one the object already had.
void readSprite(const ComponentInput& c, const YAML::Node& v) {
  auto s = std::make_unique<SpriteRenderer>();
  if (v.IsScalar()) {
    s->sprite = c.art(v);
  } else {
    c.in.allowKeys(v, {"art", "order", "color", "shown", "flip", "maskable"});
    // Indexing a const node does not insert the key, and a missing one tests false, so settings
    // left out of the file keep the component's defaults.
    if (v["art"]) s->sprite = c.art(v["art"]);
    if (v["order"]) s->order = c.in.as<int>(v["order"], "order");
    if (v["color"]) s->color = c.in.color(v["color"]);
    if (v["shown"]) s->enabled = c.in.flag(v["shown"]);
    if (v["flip"]) s->flipX = c.in.flag(v["flip"]);
    if (v["maskable"]) s->maskable = c.in.flag(v["maskable"]);
  }
  c.world.data(c.object).sprite = std::move(s);
}

// Sized from the sprite unless given, so the scene book reads it after the sprite.
void readCollider(const ComponentInput& c, const YAML::Node& v) {
  BoxCollider& box = c.object.addCollider();
  // A value that is not a map asks for a plain collider, which stays as addCollider made it.
  if (!v.IsMap()) return;
  c.in.allowKeys(v, {"size", "center", "enabled", "pointer"});
  if (v["size"]) box.size = c.in.vec(v["size"], {1, 1, 0.2f});
  if (v["center"]) box.center = c.in.vec(v["center"], {0, 0, 0});
  if (v["enabled"]) box.enabled = c.in.flag(v["enabled"]);
  if (v["pointer"]) box.pointer = c.in.flag(v["pointer"]);
}

void readAnimator(const ComponentInput& c, const YAML::Node& v) {
  auto a = std::make_unique<Animator>();
  if (v.IsScalar()) {
    // The short form names one clip, which becomes the single state and also the starting one.
    a->states["default"] = c.clip(v);
    a->initialState = "default";
  } else {
    c.in.allowKeys(v, {"states", "start", "next", "enabled"});
    // A missing `states` or `next` gives an empty loop, so both may be left out.
    for (auto s : v["states"]) a->states[s.first.as<std::string>()] = c.clip(s.second);
    for (auto s : v["next"]) a->next[s.first.as<std::string>()] = s.second.as<std::string>();
    // Without `start`, the first entry in the container's own order is taken; the empty check
    // keeps begin() from being dereferenced when there are no states.
    a->initialState = v["start"] ? c.in.as<std::string>(v["start"], "state")
                                 : (a->states.empty() ? "" : a->states.begin()->first);
    if (v["enabled"]) a->enabled = c.in.flag(v["enabled"]);
  }
  c.world.data(c.object).animator = std::move(a);
}

// Reads the settings for how many particles come out and how they move. The keys are checked in
// readParticles, so a new one has to be added to the list there as well as here.
void readEmission(const ComponentInput& c, const YAML::Node& v, ParticleSystem::Settings& s) {
  const YamlReader& in = c.in;
  if (v["art"]) s.sprite = c.art(v["art"]);
  if (v["rate"]) s.rate = in.as<float>(v["rate"], "number");
  if (v["burst"]) s.burst = in.as<int>(v["burst"], "whole number");
  if (v["duration"]) s.duration = in.as<float>(v["duration"], "number");
  if (v["loop"]) s.loop = in.flag(v["loop"]);
  if (v["lifetime"]) s.lifetime = in.as<float>(v["lifetime"], "number");
  if (v["speed"]) s.speed = in.as<float>(v["speed"], "number");
  if (v["speed_jitter"]) s.speedJitter = in.as<float>(v["speed_jitter"], "number");
  if (v["direction"]) s.direction = in.as<float>(v["direction"], "number");
  if (v["spread"]) s.spread = in.as<float>(v["spread"], "number");
  // The vector reader yields three components; gravity and area are flat, so the third is dropped.
  if (v["gravity"]) s.gravity = glm::vec2(in.vec(v["gravity"], {0, 0, 0}));
  if (v["area"]) s.area = glm::vec2(in.vec(v["area"], {0, 0, 0}));
  if (v["max"]) s.maxParticles = in.as<int>(v["max"], "whole number");
}

void readLook(const ComponentInput& c, const YAML::Node& v, ParticleSystem::Settings& s) {
  const YamlReader& in = c.in;
  if (v["size"]) {
    // The vector serves as a pair: x 0.3 and y 0.1 make a particle shrink from 0.3 to 0.1 over its
    // life. The third component is unused.
    glm::vec3 sz = in.vec(v["size"], {0, 0, 0});
    s.sizeStart = sz.x;
    s.sizeEnd = sz.y;
  }
  if (v["spin"]) s.spin = in.as<float>(v["spin"], "number");
  if (v["color"]) {
    // Both ends of the fade must be given. A single color written as three numbers has size 3 and
    // is refused here instead of being taken for a pair.
    if (!v["color"].IsSequence() || v["color"].size() != 2)
      in.fail(v["color"], "color is [start, end]");
    s.colorStart = in.color(v["color"][0]);
    s.colorEnd = in.color(v["color"][1]);
  }
  if (v["order"]) s.order = in.as<int>(v["order"], "order");
}

void readParticles(const ComponentInput& c, const YAML::Node& v) {
  auto p = std::make_unique<ParticleSystem>();
  auto& s = p->settings;
  c.in.allowKeys(v, {"art", "rate", "burst", "duration", "loop", "lifetime", "speed",
                     "speed_jitter", "direction", "spread", "gravity", "area", "size", "spin",
                     "color", "order", "play", "max"});
  readEmission(c, v, s);
  readLook(c, v, s);
  if (v["play"]) s.playOnAwake = c.in.flag(v["play"]);
  // Has to follow the reading of the settings, because play copies the burst count at that moment;
  // called earlier it would arm the default of 0.
  if (s.playOnAwake) p->play();
  c.world.data(c.object).particles = std::move(p);
}

void readAudio(const ComponentInput& c, const YAML::Node& v) {
  AudioSource& a = c.object.addAudio();
  if (v.IsScalar()) {
    // The short form sets just the clip; looping, volume and play on awake keep the values
    // addAudio left.
    a.clip = c.sound(v);
    return;
  }
  c.in.allowKeys(v, {"clip", "loop", "volume", "play"});
  if (v["clip"]) a.clip = c.sound(v["clip"]);
  if (v["loop"]) a.loop = c.in.flag(v["loop"]);
  if (v["volume"]) a.volume = c.in.as<float>(v["volume"], "number");
  if (v["play"]) a.playOnAwake = c.in.flag(v["play"]);
}

void readImage(const ComponentInput& c, const YAML::Node& v) {
  auto im = std::make_unique<UiImage>();
  c.in.allowKeys(v, {"art", "color", "fill", "order", "shown"});
  if (v["art"]) im->sprite = c.art(v["art"]);
  if (v["color"]) im->color = c.in.color(v["color"]);
  if (v["fill"]) im->fill = c.in.as<float>(v["fill"], "number");
  if (v["order"]) im->order = c.in.as<int>(v["order"], "order");
  if (v["shown"]) im->enabled = c.in.flag(v["shown"]);
  c.world.data(c.object).image = std::move(im);
}

void readText(const ComponentInput& c, const YAML::Node& v) {
  auto t = std::make_unique<UiText>();
  if (v.IsScalar()) {
    // Takes the scalar as written, so an unquoted 12 or true is shown as those characters.
    t->text = v.Scalar();
  } else {
    c.in.allowKeys(v, {"text", "size", "color", "order", "shown"});
    if (v["text"]) t->text = c.in.as<std::string>(v["text"], "text");
    if (v["size"]) t->size = c.in.as<float>(v["size"], "number");
    if (v["color"]) t->color = c.in.color(v["color"]);
    if (v["order"]) t->order = c.in.as<int>(v["order"], "order");
    if (v["shown"]) t->enabled = c.in.flag(v["shown"]);
  }
  c.world.data(c.object).text = std::move(t);
}

void readUiButton(const ComponentInput& c, const YAML::Node& v) {
  auto b = std::make_unique<UiButton>();
  // Settings are read from a map alone; any other value still makes a button, with the defaults.
  if (v.IsMap()) {
    c.in.allowKeys(v, {"interactable"});
    if (v["interactable"]) b->interactable = c.in.flag(v["interactable"]);
  }
  c.world.data(c.object).uiButton = std::move(b);
}

void readMask(const ComponentInput& c, const YAML::Node& v) {
  auto m = std::make_unique<SpriteMask>();
  c.in.allowKeys(v, {"art", "from", "to", "shown"});
  if (v["art"]) m->shape = c.art(v["art"]);
  if (v["from"]) m->fromOrder = c.in.as<int>(v["from"], "order");
  // The upper end of the hidden orders is also the order at which buildDrawList sorts the mask
  // among the other items.
  if (v["to"]) m->toOrder = c.in.as<int>(v["to"], "order");
  if (v["shown"]) m->enabled = c.in.flag(v["shown"]);
  c.world.data(c.object).mask = std::move(m);
}

// The words a track's `prop` may use. A new Property needs an entry here before a scene file can
// animate it. The map is built on the first call and shared afterwards.
const std::map<std::string, Property>& propertyNames() {
  static const std::map<std::string, Property> names = {{"x", Property::x},
                                                        {"y", Property::y},
                                                        {"z", Property::z},
                                                        {"angle", Property::angle},
                                                        {"scale_x", Property::scaleX},
                                                        {"scale_y", Property::scaleY},
                                                        {"red", Property::red},
                                                        {"green", Property::green},
                                                        {"blue", Property::blue},
                                                        {"alpha", Property::alpha},
                                                        {"sprite", Property::sprite},
                                                        {"active", Property::active},
                                                        {"sprite_on", Property::spriteOn},
                                                        {"collider_on", Property::colliderOn}};
  return names;
}

// Reads one [time, value] pair. The track's property decides how the value is read: a sprite track
// takes an art name, the others a number or a switch.
Key readKey(const YamlReader& in, const YAML::Node& k, Property property, AssetLibrary& assets) {
  if (!k.IsSequence() || k.size() != 2) in.fail(k, "a key is [time, value]");
  Key key;
  key.time = in.as<float>(k[0], "time");
  if (property == Property::sprite) {
    const std::string art = in.as<std::string>(k[1], "art name");
    key.sprite = assets.sprite(art);
    if (!key.sprite) in.fail(k[1], "unknown art '" + art + "'");
  } else if (k[1].IsScalar() && (k[1].Scalar() == "true" || k[1].Scalar() == "false")) {
    // Switches share the numeric value, so [0.5, false] becomes time 0.5 and value 0. Just the
    // exact words true and false get here; other spellings go to the number reader.
    key.value = k[1].as<bool>() ? 1.f : 0.f;
  } else {
    key.value = in.as<float>(k[1], "number");
  }
  return key;
}

Track readTrack(const YamlReader& in, const YAML::Node& tn, AssetLibrary& assets) {
  in.allowKeys(tn, {"path", "prop", "keys"});
  if (!tn["prop"]) in.fail(tn, "a track needs a prop");
  Track t;
  if (tn["path"]) t.path = in.as<std::string>(tn["path"], "path");
  const std::string prop = in.as<std::string>(tn["prop"], "property");
  auto p = propertyNames().find(prop);
  // Both calls return the same static map, which is what makes comparing the iterator with end()
  // valid.
  if (p == propertyNames().end()) in.fail(tn["prop"], "unknown property '" + prop + "'");
  // Set before the keys are read, since readKey chooses between art and number by it.
  t.property = p->second;
  for (auto k : tn["keys"]) t.keys.push_back(readKey(in, k, t.property, assets));
  // Catches a missing `keys` as well as an empty list, as looping over a missing node adds
  // nothing.
  if (t.keys.empty()) in.fail(tn, "a track needs keys");
  return t;
}

}  // namespace

// The map sorts by name, which puts "collider" before "sprite". A collider takes its default size
// from the sprite, so the caller must choose the reading order itself and not walk this table.
const std::map<std::string, ComponentReader>& componentReaders() {
  static const std::map<std::string, ComponentReader> readers = {
      {"tag", readTag},           {"at", readPlace},
      {"angle", readAngle},       {"scale", readScale},
      {"active", readActive},     {"keep", readKeep},
      {"sprite", readSprite},     {"collider", readCollider},
      {"animator", readAnimator}, {"particles", readParticles},
      {"audio", readAudio},       {"image", readImage},
      {"text", readText},         {"ui_button", readUiButton},
      {"mask", readMask}};
  return readers;
}

// Builds a clip from its name and body and gives ownership to the caller. The length is required,
// while `loop` and `tracks` may be missing.
std::unique_ptr<Clip> readClip(const YamlReader& in, const YAML::Node& name, const YAML::Node& v,
                               AssetLibrary& assets) {
  in.allowKeys(v, {"length", "loop", "tracks"});
  if (!v["length"]) in.fail(name, "a clip needs a length");
  auto clip = std::make_unique<Clip>();
  clip->name = in.as<std::string>(name, "clip name");
  clip->length = in.as<float>(v["length"], "clip length");
  // The presence test comes first, so a missing `loop` gives false without a conversion being
  // tried.
  clip->loop = v["loop"] && in.as<bool>(v["loop"], "loop");
  for (auto tn : v["tracks"]) clip->tracks.push_back(readTrack(in, tn, assets));
  return clip;
}

}  // namespace sm
