#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/animation/animator.hpp"
#include "platform/assets/library.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/yaml_reader.hpp"

namespace sm {

class World;
struct ScenePlan;

// What the reader of one key of an object needs: the file, the object being made, the art and
// sounds, and the clips of the scene being built (none for a copy made at run time).
struct ComponentInput {
  const YamlReader& in;
  World& world;
  mutable Object object;  // the object being made (a handle)
  AssetLibrary& assets;
  const ScenePlan* scene;

  SpriteRef art(const YAML::Node& n) const;
  ClipRef sound(const YAML::Node& n) const;
  const Clip* clip(const YAML::Node& n) const;
};

using ComponentReader = void (*)(const ComponentInput&, const YAML::Node&);

// The readers of an object's keys, by key: its place, sprite, collider, animator, particles,
// sound, UI pieces and mask. Names, children and scripts are the scene book's own.
const std::map<std::string, ComponentReader>& componentReaders();

// One of a scene's `clips:`, named by `name`, with its tracks.
std::unique_ptr<Clip> readClip(const YamlReader& in, const YAML::Node& name, const YAML::Node& v,
                               AssetLibrary& assets);

}  // namespace sm
