/*
 * Runs the dress-up room from one table whose ten rows, in order of play, say what each category
 * moves, shows and plays. A `*_grid_come` message ends in open(), which puts the previous panel
 * away and slides the new one in; a `*_change` message ends in choose(), which dresses the unicorn
 * and then calls unlockAfter(). A row's position is its category number, so the table, the k
 * constants and the numbers in the header must agree. hair_obj carries the chosen hairstyle from
 * the hair step to the opening of the wings.
 */
#include "games/unicorn/dressup_scene.hpp"

#include <array>

#include "games/unicorn/shell.hpp"
#include "platform/scene/world.hpp"

namespace sm::unicorn {

// Picks the one point in choose() where the praise sounds: before the particles and the click,
// right after the click, or after dressing and just before the unlock.
enum class Praise { first, afterClick, beforeUnlock };
// How choose() treats the unicorn's animation; the shoes row has `none` because open() does its
// restart instead.
enum class Restart { none, plain, fromStill };

struct Depth {
  const char* part;
  float z;
};

// One category of the chain: its controls, its panel, and what a choice puts on the unicorn.
struct Category {
  const char* prefix;  // names its button, glow, panel ("_scroll") and content animator
  float panelX;
  Object dressup_scene::*mask;
  const char* maskObject;  // the object whose animation restarts at each choice
  // The first list is set before the panel moves, the second about 2.9 seconds later, when the
  // content animator has been stopped.
  std::vector<Depth> depthsBefore, depthsAfter;
  // Null for hair alone, which switches whole objects of hair_arr; fits() and dress() branch on
  // this.
  std::vector<SpriteRef> dressup_scene::*sprites = nullptr;
  std::vector<const char*> parts, hideFirst, hideAfter;
  // When false, dress() changes the sprite but leaves the renderer on or off as it was.
  bool showParts = false;
  const char* praise;
  Praise praiseWhen;
  Restart restart;
};

namespace {

using D = dressup_scene;

const std::array<Category, 10>& categories() {
  static const std::array<Category, 10> table{{
      {.prefix = "tail",
       .panelX = 453,
       .mask = &D::tail_msk,
       .maskObject = "tail_mask",
       .sprites = &D::tail_arr,
       .parts = {"tail"},
       .praise = "wow",
       .praiseWhen = Praise::beforeUnlock,
       .restart = Restart::fromStill},
      {.prefix = "shoes",
       .panelX = 453,
       .mask = &D::shoes_msk,
       .maskObject = "shoe_mask",
       .depthsBefore =
           {{"tail", 0}, {"back_shoe1", 3}, {"back_shoe2", 3}, {"payal1", 3}, {"payal2", 3}},
       .sprites = &D::shoes_arr,
       .parts = {"back_shoe1", "back_shoe2", "front_shoes1", "front_shoes2"},
       .praise = "wow",
       .praiseWhen = Praise::beforeUnlock,
       .restart = Restart::none},
      {.prefix = "ear",
       .panelX = 454,
       .mask = &D::ear_msk,
       .maskObject = "ear_mask",
       .sprites = &D::front_ear_arr,
       .parts = {"ear_front", "ear_back"},
       .praise = "incredible",
       .praiseWhen = Praise::beforeUnlock,
       .restart = Restart::plain},
      {.prefix = "eye",
       .panelX = 453,
       .mask = &D::eye_msk,
       .maskObject = "eye_mask",
       .sprites = &D::eyes_arr,
       .parts = {"eye"},
       .hideFirst = {"eye_shade", "eye_lashes", "lens"},
       .showParts = true,
       .praise = "incredible",
       .praiseWhen = Praise::afterClick,
       .restart = Restart::plain},
      {.prefix = "hair",
       .panelX = 454,
       .mask = &D::hair_msk,
       .maskObject = "hair_mask",
       .depthsBefore = {{"ear_front", 0}, {"ear_back", 0}, {"eye", 0}},
       .praise = "great_job",
       .praiseWhen = Praise::afterClick,
       .restart = Restart::plain},
      {.prefix = "facemask",
       .panelX = 453,
       .mask = &D::face_msk,
       .maskObject = "face_maskk",
       .sprites = &D::facemask_arr,
       .parts = {"face_mask"},
       .showParts = true,
       .praise = "nice_work",
       .praiseWhen = Praise::first,
       .restart = Restart::plain},
      {.prefix = "horn",
       .panelX = 453,
       .mask = &D::horn_msk,
       .maskObject = "horn_mask",
       .depthsBefore = {{"face_mask", 0}},
       .sprites = &D::horn_arr,
       .parts = {"horn"},
       .showParts = true,
       .praise = "incredible",
       .praiseWhen = Praise::afterClick,
       .restart = Restart::plain},
      {.prefix = "jewellery",
       .panelX = 453,
       .mask = &D::jewl_msk,
       .maskObject = "jewl_mask",
       .sprites = &D::jewellery_arr,
       .parts = {"jewellery"},
       .hideAfter = {"jewlry1", "jewlry2"},
       .showParts = true,
       .praise = "wow",
       .praiseWhen = Praise::afterClick,
       .restart = Restart::plain},
      {.prefix = "seat",
       .panelX = 453,
       .mask = &D::seat_msk,
       .maskObject = "seat_mask",
       .depthsAfter = {{"jewellery", 0}},
       .sprites = &D::seat_arr,
       .parts = {"seat"},
       .showParts = true,
       .praise = "great_job",
       .praiseWhen = Praise::afterClick,
       .restart = Restart::plain},
      {.prefix = "wing",
       .panelX = 453,
       .mask = &D::wing_msk,
       .maskObject = "wing_mask",
       .depthsAfter = {{"seat", 0}},
       .sprites = &D::wings_arr,
       .parts = {"wings_front", "wings_back"},
       .showParts = true,
       .praise = "nice_work",
       .praiseWhen = Praise::beforeUnlock,
       .restart = Restart::plain},
  }};
  return table;
}

// Rows with steps of their own in the code below; these must change if the table is reordered.
constexpr int kShoes = 1, kHair = 4, kWings = 9;

std::string named(const Category& c, const char* suffix) {
  return std::string(c.prefix) + suffix;
}

// Coming in (x 453 or 454) and leaving (x 922) share this tween, so they differ in x alone.
Tween panelTo(float x) {
  return {.x = x, .y = 74, .time = 1, .ease = Ease::easeInOutElastic, .local = true};
}

}  // namespace

void dressup_scene::describe(Describe<dressup_scene>& d) {
  d.field("tail_arr", &D::tail_arr)
      .field("eyes_arr", &D::eyes_arr)
      .field("front_ear_arr", &D::front_ear_arr)
      .field("shoes_arr", &D::shoes_arr)
      .field("payal_arr", &D::payal_arr)
      .field("horn_arr", &D::horn_arr)
      .field("seat_arr", &D::seat_arr)
      .field("wings_arr", &D::wings_arr)
      .field("facemask_arr", &D::facemask_arr)
      .field("jewellery_arr", &D::jewellery_arr)
      .field("hair_arr", &D::hair_arr)
      .field("tail_msk", &D::tail_msk)
      .field("shoes_msk", &D::shoes_msk)
      .field("ear_msk", &D::ear_msk)
      .field("eye_msk", &D::eye_msk)
      .field("hair_msk", &D::hair_msk)
      .field("face_msk", &D::face_msk)
      .field("horn_msk", &D::horn_msk)
      .field("jewl_msk", &D::jewl_msk)
      .field("seat_msk", &D::seat_msk)
      .field("wing_msk", &D::wing_msk)
      .message("tail_grid_come", &D::tail_grid_come)
      .message("shoes_grid_come", &D::shoes_grid_come)
      .message("ear_grid_come", &D::ear_grid_come)
      .message("eye_grid_come", &D::eye_grid_come)
      .message("hair_grid_come", &D::hair_grid_come)
      .message("facemask_grid_come", &D::facemask_grid_come)
      .message("horn_grid_come", &D::horn_grid_come)
      .message("jewellery_grid_come", &D::jewellery_grid_come)
      .message("seat_grid_come", &D::seat_grid_come)
      .message("wing_grid_come", &D::wing_grid_come)
      .message("tail_change", &D::tail_change)
      .message("shoes_change", &D::shoes_change)
      .message("ear_change", &D::ear_change)
      .message("eye_change", &D::eye_change)
      .message("hair_change", &D::hair_change)
      .message("facemask_change", &D::facemask_change)
      .message("horn_change", &D::horn_change)
      .message("jewellery_change", &D::jewellery_change)
      .message("seat_change", &D::seat_change)
      .message("wing_change", &D::wing_change)
      .message("next_scene", &D::next_scene);
}

void dressup_scene::start() {
  TamselAds::ShowBanner(TamselAds::TopLeft);
  GameManager::Instance().unicorn_idt = 1;
}

void dressup_scene::setDepth(const std::string& part, float z) {
  find(part).moveTo({.z = z, .time = 0, .ease = Ease::linear, .local = true});
}

// The animator ends up enabled in both cases, so this also wakes one that was stopped.
void dressup_scene::restartUnicorn(bool fromStill) {
  Animator& a = find("unicorn").animator();
  if (fromStill) a.enabled = false;
  a.rebind();
  a.play("unicorn");
  a.enabled = true;
}

StepChain dressup_scene::open(int category) {
  // Both rows live in a static table, so references to them stay valid across the waits below.
  const Category& c = categories()[category];
  const Category* previous = category > 0 ? &categories()[category - 1] : nullptr;
  if (category == kShoes) restartUnicorn(true);
  if (previous) (this->*previous->mask).setActive(false);
  for (const Depth& d : c.depthsBefore) setDepth(d.part, d.z);

  // For every category but the first, unlockAfter() is what enabled this button and the glow's
  // animator.
  find(named(c, "_btn")).script<GlintButton>().setEnabled(false);
  Object glow = find(named(c, "_glow"));
  glow.animator().enabled = false;
  glow.sprite().enabled = false;
  if (previous) putAway(*previous);
  find(named(c, "_scroll")).moveTo(panelTo(c.panelX));

  // The slide takes 1 second, so the content animator starts 0.1 seconds before it ends and runs
  // until 2.9 seconds.
  co_await seconds(0.9);
  find(named(c, "Content")).animator().enabled = true;
  co_await seconds(2);
  find(named(c, "Content")).animator().enabled = false;

  for (const Depth& d : c.depthsAfter) setDepth(d.part, d.z);
  // The object's name is built from the last hair choice: hair_obj 3 gives "hairstyle_3".
  if (category == kWings) setDepth("hairstyle_" + std::to_string(hair_obj), 0);
}

// A panel that leaves never comes back: its items take no more taps, so that a choice made
// while it slides away cannot wake a category that was already opened.
void dressup_scene::putAway(const Category& c) {
  Object panel = find(named(c, "_scroll"));
  panel.moveTo(panelTo(922));
  // Only colliders are switched off, so the panel is still drawn while it slides out.
  untouchable(panel);
}

// Walks the whole tree below `o` but leaves a collider on `o` itself alone.
void dressup_scene::untouchable(Object o) {
  for (Object child : o.children()) {
    if (child.hasCollider()) child.collider().enabled = false;
    untouchable(child);
  }
}

// Hair has no sprite list, so its limit is the size of hair_arr. With 5 entries, items 0 to 4
// pass, while -1 and 5 are refused.
bool dressup_scene::fits(const Category& c, int item) const {
  const std::size_t n = c.sprites ? (this->*c.sprites).size() : hair_arr.size();
  return item >= 0 && static_cast<std::size_t>(item) < n;
}

void dressup_scene::choose(int category, int item) {
  const Category& c = categories()[category];
  // An item out of range ends here, with no sound, no change of clothes and no unlock; dress() and
  // putOnHair() index their lists relying on this.
  if (!fits(c, item)) return;
  auto praise = [&] { Config::play_sound(c.praise, 1); };

  if (c.praiseWhen == Praise::first) praise();
  Config::action_particle("star_part", 1);
  click();
  if (c.praiseWhen == Praise::afterClick) praise();
  if (c.restart != Restart::none) restartUnicorn(c.restart == Restart::fromStill);
  (this->*c.mask).setActive(true);
  // Hair sets its depths again at each choice, putting both ears and the eye back at z 0.
  if (category == kHair)
    for (const Depth& d : c.depthsBefore) setDepth(d.part, d.z);

  Animator& sparkle = find(c.maskObject).animator();
  // Rebound while disabled and enabled again only after dress(), so the mask's animation starts
  // from its beginning at every choice, even when the same item is chosen twice.
  sparkle.enabled = false;
  sparkle.rebind();
  dress(c, item);
  sparkle.enabled = true;
  // Must follow dress(), which has just hidden styles 1 to 6 and would otherwise hide the new one
  // too.
  if (category == kHair) putOnHair(item);

  if (c.praiseWhen == Praise::beforeUnlock) praise();
  unlockAfter(category);
}

void dressup_scene::dress(const Category& c, int item) {
  for (const char* part : c.hideFirst) find(part).sprite().enabled = false;
  if (c.sprites) {
    // All parts of a category take the same sprite: one shoe choice sets both back and both front
    // shoes.
    for (const char* part : c.parts) {
      SpriteRenderer& r = find(part).sprite();
      r.sprite = (this->*c.sprites)[item];
      if (c.showParts) r.enabled = true;
    }
  } else {
    find("head_furr").sprite().enabled = false;
    find("neck_furr").sprite().enabled = false;
    // Clears the earlier style before putOnHair() shows the new one. at() throws if hair_arr has
    // fewer than seven entries.
    for (int style = 1; style <= 6; ++style) hair_arr.at(style).setActive(false);
  }
  for (const char* part : c.hideAfter) find(part).sprite().enabled = false;
  if (c.sprites == &D::shoes_arr) putOnAnklets(item);
}

// Items 0 to 3 have an anklet sprite of their own; from item 4 on, the four anklets are hidden and
// keep their old sprite. A later choice of 0 to 3 shows them again. payal_arr must hold an entry
// for each of those items, or at() throws.
void dressup_scene::putOnAnklets(int item) {
  for (const char* payal : {"payal1", "payal2", "payal3", "payal4"}) {
    SpriteRenderer& r = find(payal).sprite();
    if (item <= 3) r.sprite = payal_arr.at(item);
    r.enabled = item <= 3;
  }
}

void dressup_scene::putOnHair(int item) {
  hair_arr[item].setActive(true);
  // Kept for open(), which needs the style's number when the wings come in.
  hair_obj = item;
  find("gird_1").moveTo({.x = 0, .y = -4.75f, .time = 1, .ease = Ease::easeInCirc, .local = true});
  find("gird_2").moveTo({.x = 0, .y = -2.62f, .time = 1, .ease = Ease::easeInCirc, .local = true});
}

void dressup_scene::unlockAfter(int category) {
  // A hair choice enables no button from here.
  if (category == kHair) return;
  // The wings are the last row, so the way on is next_btn; returning here also keeps `category +
  // 1` from reading past the table.
  if (category == kWings) {
    Object next = find("next_btn");
    next.animator().enabled = true;
    next.sprite().enabled = true;
    next.script<GlintButton>().setEnabled(true);
    return;
  }
  // Choosing shoes (1), for example, enables "ear_btn" and the animator of "ear_glow" (row 2).
  const Category& n = categories()[category + 1];
  find(named(n, "_btn")).script<GlintButton>().setEnabled(true);
  find(named(n, "_glow")).animator().enabled = true;
}

void dressup_scene::next_scene() {
  wing_msk.setActive(false);
  find("unicorn").moveTo(
      {.x = -9.01f, .y = -0.07f, .time = 0, .ease = Ease::linear, .local = true});
  // Set before the loading scene is requested, as selection_scene does with 2.
  LoadingScene::SceneNumber = 3;
  world().loadScene("LoadingScene");
}

}  // namespace sm::unicorn
