/*
 * Registers the three kitchens and their fourteen drop zones with one call on the given registry;
 * a new kitchen or zone type must join that list.
 */
#include "games/sweets/cookies_donut/register.hpp"

#include "games/sweets/cookies_donut/kitchens.hpp"
#include "games/sweets/cookies_donut/zones.hpp"

namespace sm::sweets::cookies_donut {

void registerScripts(ScriptRegistry& registry) {
  registry.add<donut_making, cookies_making, cookies_making1, collider11, collider111, collider1111,
               collider22, collider222, collider2222, collider33, collider333, collider3333,
               collider44, collider444, collider4444, collidergif, colliderbody>();
}

}  // namespace sm::sweets::cookies_donut
