#include "games/sweets/cookies_donut/register.hpp"

#include "games/sweets/cookies_donut/kitchens.hpp"
#include "games/sweets/cookies_donut/zones.hpp"

namespace sm::sweets::cookies_donut {

void registerScripts(ScriptRegistry& registry) {
  registry.add<donut_making>("donut_making");
  registry.add<cookies_making>("cookies_making");
  registry.add<cookies_making1>("cookies_making1");
  registry.add<collider11>("collider11");
  registry.add<collider111>("collider111");
  registry.add<collider1111>("collider1111");
  registry.add<collider22>("collider22");
  registry.add<collider222>("collider222");
  registry.add<collider2222>("collider2222");
  registry.add<collider33>("collider33");
  registry.add<collider333>("collider333");
  registry.add<collider3333>("collider3333");
  registry.add<collider44>("collider44");
  registry.add<collider444>("collider444");
  registry.add<collider4444>("collider4444");
  registry.add<collidergif>("collidergif");
  registry.add<colliderbody>("colliderbody");
}

}  // namespace sm::sweets::cookies_donut
