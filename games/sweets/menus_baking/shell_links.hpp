#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/world.hpp"

namespace sm::sweets {

// The few things the sweets scenes ask of the shell: the loading screen with a scene number,
// the shared start place of a held item, and the three pages.
void openThroughLoading(World& world, int sceneNumber);
int nextSceneNumber();
glm::vec3& heldItemHome();
void openStorePage(World& world);
void openPublisherPage(World& world);
void openPrivacyPage(World& world);

}  // namespace sm::sweets
