/*
 * Carries out calls on an object handle by looking up the object's record in its World; the handle
 * itself holds a world pointer, an index and a generation. Calls reach the record through world(),
 * which throws on an empty handle, or are passed on to the World, as tweens, messages and
 * destruction are. Places are stored relative to the parent, so the world-space getters climb the
 * parent chain and the setters take the parents' share out again. A copy is built anew from the
 * plan kept on the record, not from the object's present state.
 */
#include "platform/scene/object.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"

namespace sm {
namespace {

// Turns an absent component into Missing, with the component and object named in the text. The
// reference points into the record's unique_ptr, so it lasts only as long as that component does.
template <class C>
C& need(const std::unique_ptr<C>& c, const Object& o, const char* what) {
  if (!c) throw Missing(std::string("no ") + what + " on '" + o.name() + "'");
  return *c;
}

// Applied to a point, this scales first, then turns about z, x and y in that order, and moves
// last. Changing the order of the products would change how children sit under a turned or
// stretched parent.
glm::mat4 localMatrix(const ObjectData& d) {
  glm::mat4 m = glm::translate(glm::mat4(1), d.pos);
  // Most things stand upright: their turn is left out.
  if (d.angles != glm::vec3(0)) {
    const glm::vec3 r = glm::radians(d.angles);
    m *= glm::eulerAngleY(r.y) * glm::eulerAngleX(r.x) * glm::eulerAngleZ(r.z);
  }
  return glm::scale(m, d.scale);
}

}  // namespace

bool Object::alive() const {
  return w_ && w_->alive(index_, gen_);
}

World& Object::world() const {
  if (!w_) throw Missing("empty object handle");
  return *w_;
}

const std::string& Object::name() const {
  return world().data(*this).name;
}
const std::string& Object::tag() const {
  return world().data(*this).tag;
}
void Object::setTag(const std::string& tag) {
  world().data(*this).tag = tag;
}
bool Object::activeSelf() const {
  return world().data(*this).activeSelf;
}

// Gives false for an empty or dead handle instead of throwing, because alive() is tested before w_
// is used.
bool Object::active() const {
  return alive() && w_->activeInHierarchy(index_);
}

void Object::setActive(bool on) {
  world().setActive(*this, on);
}

// UINT32_MAX marks a root. A root yields an empty handle, which is what ends the loops that climb
// the parents.
Object Object::parent() const {
  const ObjectData& d = world().data(*this);
  return d.parent == UINT32_MAX ? Object() : w_->handle(d.parent);
}

// The world place and the product of scales are taken before the link changes, since they depend
// on the old parents. An empty or dead parent makes the object a root. The climbs end only at a
// root, so the new parent must not be this object or lie below it.
void Object::setParent(Object parent, bool keepWorldPlace) {
  ObjectData& d = world().data(*this);
  const glm::vec3 pos = worldPosition(), ang = worldAngles();
  glm::vec3 lossy = d.scale;
  for (Object p = this->parent(); p.alive(); p = p.parent()) lossy *= p.scale();
  if (d.parent != UINT32_MAX) std::erase(w_->data(this->parent()).children, index_);
  d.parent = UINT32_MAX;
  if (parent.alive()) {
    d.parent = parent.id();
    w_->data(parent).children.push_back(index_);
  }
  if (!keepWorldPlace) return;
  setWorldPosition(pos);
  setWorldAngles(ang);
  glm::vec3 parentScale(1);
  for (Object p = this->parent(); p.alive(); p = p.parent()) parentScale *= p.scale();
  ObjectData& again = w_->data(*this);
  // Divides the old overall scale by that of the new parents, with the sign put back afterwards.
  // An overall scale of 6 under parents of -2 gives 6 / 2 * -1 = -3, and -3 * -2 is 6 again. The
  // lower bound keeps a zero parent scale from dividing by zero.
  again.scale = lossy / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
}

std::vector<Object> Object::children() const {
  std::vector<Object> out;
  for (uint32_t c : world().data(*this).children) out.push_back(w_->handle(c));
  return out;
}

// Goes down one path part per round, direct children only, and the first child with a matching
// name wins. For "a/b" the first round takes "a" and sets start to 2; the second finds no slash,
// takes "b" and ends.
Object Object::child(const std::string& path) const {
  Object at = *this;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
    Object next;
    for (Object c : at.children())
      if (c.name() == part) {
        next = c;
        break;
      }
    if (!next) throw Missing("no child '" + part + "' under '" + at.name() + "'");
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

glm::vec3 Object::position() const {
  return world().data(*this).pos;
}
void Object::setPosition(glm::vec3 p) {
  world().data(*this).pos = p;
}
glm::vec3 Object::angles() const {
  return world().data(*this).angles;
}
void Object::setAngles(glm::vec3 a) {
  world().data(*this).angles = a;
}
glm::vec3 Object::scale() const {
  return world().data(*this).scale;
}
void Object::setScale(glm::vec3 s) {
  world().data(*this).scale = s;
}

glm::mat4 Object::worldMatrix() const {
  const ObjectData& d = world().data(*this);
  glm::mat4 m = localMatrix(d);
  if (d.parent != UINT32_MAX) m = w_->handle(d.parent).worldMatrix() * m;
  return m;
}

glm::vec3 Object::worldPosition() const {
  return glm::vec3(worldMatrix()[3]);
}

// Takes the point back through the parent's matrix. Under an unturned parent at x = 5 with scale
// 2, a world x of 9 is stored as (9 - 5) / 2 = 2.
void Object::setWorldPosition(glm::vec3 p) {
  Object par = parent();
  ObjectData& d = world().data(*this);
  d.pos = par ? glm::vec3(glm::inverse(par.worldMatrix()) * glm::vec4(p, 1)) : p;
}

// Adds Euler angles axis by axis instead of reading them from worldMatrix(). Own 10 under parents
// of 30 and 45 gives 85; setWorldAngles() subtracts the same sum, so the two must change together.
glm::vec3 Object::worldAngles() const {
  glm::vec3 a = angles();
  for (Object p = parent(); p.alive(); p = p.parent()) a += p.angles();
  return a;
}

void Object::setWorldAngles(glm::vec3 a) {
  Object par = parent();
  setAngles(par ? a - par.worldAngles() : a);
}

SpriteRenderer& Object::sprite() const {
  return need(world().data(*this).sprite, *this, "sprite");
}
BoxCollider& Object::collider() const {
  return need(world().data(*this).collider, *this, "collider");
}
Animator& Object::animator() const {
  return need(world().data(*this).animator, *this, "animator");
}
ParticleSystem& Object::particles() const {
  return need(world().data(*this).particles, *this, "particle system");
}
AudioSource& Object::audio() const {
  return need(world().data(*this).audio, *this, "audio source");
}
Camera& Object::camera() const {
  return need(world().data(*this).camera, *this, "camera");
}
UiImage& Object::image() const {
  return need(world().data(*this).image, *this, "image");
}
UiText& Object::text() const {
  return need(world().data(*this).text, *this, "text");
}
UiButton& Object::uiButton() const {
  return need(world().data(*this).uiButton, *this, "UI button");
}
SpriteMask& Object::mask() const {
  return need(world().data(*this).mask, *this, "mask");
}
bool Object::hasSprite() const {
  return alive() && world().data(*this).sprite != nullptr;
}
bool Object::hasCollider() const {
  return alive() && world().data(*this).collider != nullptr;
}
bool Object::hasAudio() const {
  return alive() && world().data(*this).audio != nullptr;
}
bool Object::hasCamera() const {
  return alive() && world().data(*this).camera != nullptr;
}

// An existing collider is returned untouched. A new one covers the sprite if there is one: a 2 by
// 1 sprite with pivot (0, 0) gets its center at (1, -0.5), and a pivot of (0.5, 0.5) gives (0, 0).
BoxCollider& Object::addCollider() {
  ObjectData& d = world().data(*this);
  if (!d.collider) {
    d.collider = std::make_unique<BoxCollider>();
    if (d.sprite && d.sprite->sprite) {
      const SpriteInfo& s = *d.sprite->sprite;
      d.collider->size = {s.size.x, s.size.y, 0.2f};
      d.collider->center = {s.size.x * (0.5f - s.pivot.x), s.size.y * (s.pivot.y - 0.5f), 0};
    }
  }
  return *d.collider;
}

AudioSource& Object::addAudio() {
  ObjectData& d = world().data(*this);
  if (!d.audio) {
    d.audio = std::make_unique<AudioSource>();
    d.audio->mixer_ = &w_->mixer();
    d.audio->owner_ = index_;
  }
  return *d.audio;
}

std::vector<Script*> Object::scripts() const {
  std::vector<Script*> out;
  for (auto& s : world().data(*this).scripts) out.push_back(s.get());
  return out;
}

void Object::moveTo(const Tween& t) const {
  world().tween(*this, World::TweenKind::move, t);
}
void Object::scaleTo(const Tween& t) const {
  world().tween(*this, World::TweenKind::scale, t);
}
void Object::rotateTo(const Tween& t) const {
  world().tween(*this, World::TweenKind::rotate, t);
}
void Object::rotateBy(const Tween& t) const {
  world().tween(*this, World::TweenKind::rotate, t, true);
}
void Object::shake(const Shake& s) const {
  world().shake(*this, s);
}
void Object::pauseTweens() const {
  world().pauseTweens(*this, true);
}
void Object::resumeTweens() const {
  world().pauseTweens(*this, false);
}
void Object::stopTweens() const {
  world().stopTweens(*this);
}

void Object::send(const std::string& message, std::optional<int> item) const {
  world().send(*this, message, item);
}

void Object::destroy() const {
  world().destroy(*this, false);
}
void Object::destroyNow() const {
  world().destroy(*this, true);
}

// The mark goes on the topmost parent, so calling this on a child marks the root of its whole
// tree.
void Object::keepAcrossLoads() const {
  Object root = *this;
  while (root.parent()) root = root.parent();
  world().data(root).keep = true;
}

// Needs an object that was built from a plan and a world with a scene book; otherwise it throws.
// The shared pointer is held here so that the plan outlives the building, whatever happens to the
// original's record. The copy gets the same parent, and its world place is set after it is built.
Object Object::copy(glm::vec3 worldPlace) const {
  World& w = world();
  const std::shared_ptr<const ObjectPlan> plan = w.data(*this).plan;
  if (!plan || !w.sceneBook()) throw Missing("'" + name() + "' cannot be copied");
  Object made;
  w.building([&] { made = w.sceneBook()->instantiate(w, plan, parent()); });
  made.setWorldPosition(worldPlace);
  return made;
}

}  // namespace sm
