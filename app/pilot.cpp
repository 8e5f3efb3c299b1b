/*
 * Turns a line of words into actions on a running game and gives back one JSON object. command()
 * matches the verb together with the number and form of its words, so a known verb with bad
 * arguments ends as an unknown command. Touches go through touch_, pictures through pictures_, and
 * state() writes its answer piece by piece with the small helpers here. A toddler run swaps the
 * game: game_ and touch_ then refer to own_, and later commands act on that one.
 */
#include "app/pilot.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/toddler.hpp"

namespace sm {

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

namespace {

std::string num(double v) {
  // Turns rounding noise and negative zero into plain 0: -1e-9 would otherwise print as -1e-09.
  if (std::abs(v) < 5e-7) v = 0;
  std::ostringstream s;
  s.precision(6);
  s << v;
  return s.str();
}

std::string box(glm::vec4 b) {
  return "[" + num(std::round(b.x)) + ", " + num(std::round(b.y)) + ", " + num(std::round(b.z)) +
         ", " + num(std::round(b.w)) + "]";
}

std::string error(const std::string& what) {
  return "{\"error\": " + jsonString(what) + "}";
}

// True only when the whole word is a finite number. stod stops at the first character it can't
// use, so "12px" is caught by the count of used characters, and "nan" and "inf" by isfinite. Words
// that are no number, or are out of range, throw and give false. v may be overwritten even when
// the answer is false.
bool number(const std::string& s, double& v) {
  try {
    std::size_t used = 0;
    v = std::stod(s, &used);
    return used == s.size() && std::isfinite(v);
  } catch (const std::exception&) {
    return false;
  }
}

// The object must have a sprite with art, which state() checks before calling. The pivot is a
// fraction of the size, measured from the left and the top with y upward: a 2 by 1 sprite with
// pivot (0.5, 0.5) spans x from -1 to 1 and y from 0.5 down to -0.5. All four corners are
// projected, since a turned sprite's extremes may lie at any of them.
glm::vec4 spriteBox(World& w, Object o) {
  const SpriteInfo& s = *o.sprite().sprite;
  const glm::mat4 m = o.worldMatrix();
  const float left = -s.pivot.x * s.size.x, top = s.pivot.y * s.size.y;
  // Starts inside out, so the first corner sets all four sides.
  glm::vec4 b{1e9, 1e9, -1e9, -1e9};
  for (glm::vec2 c :
       {glm::vec2(left, top), glm::vec2(left + s.size.x, top), glm::vec2(left, top - s.size.y),
        glm::vec2(left + s.size.x, top - s.size.y)}) {
    glm::vec2 p = w.worldToScreen(glm::vec3(m * glm::vec4(c, 0, 1)));
    b = {std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y)};
  }
  return b;
}

}  // namespace

// The names filter the objects only, and an empty list lets every object through; scene, faults,
// music and preferences are written either way. A name that matches nothing is simply absent from
// the answer.
std::string Pilot::state(const std::vector<std::string>& names) {
  World& w = game_->world();
  std::ostringstream out;
  out << "{\"scene\": " << jsonString(w.sceneName()) << ", \"frame\": " << w.frame()
      << ", \"quit\": " << (w.system().quitRequested() ? "true" : "false") << ", \"faults\": [";
  for (std::size_t i = 0; i < w.faults().size(); ++i)
    out << (i ? ", " : "") << jsonString(w.faults()[i].text());
  out << "], \"music\": [";
  auto music = w.mixer().music();
  for (std::size_t i = 0; i < music.size(); ++i) out << (i ? ", " : "") << jsonString(music[i]);
  out << "], \"ad\": " << (w.adShowing().empty() ? "null" : jsonString(w.adShowing()))
      << ", \"banner\": ";
  if (auto b = w.bannerBox())
    out << box(*b);
  else
    out << "null";
  out << ", \"prefs\": {";
  bool first = true;
  for (auto& [k, v] : w.prefs().all()) {
    out << (first ? "" : ", ") << jsonString(k) << ": " << v;
    first = false;
  }
  out << "}, \"objects\": [";
  first = true;
  for (Object o : w.all(true)) {
    if (!names.empty() && std::find(names.begin(), names.end(), o.name()) == names.end()) continue;
    out << (first ? "" : ", ") << "{\"id\": " << o.id() << ", \"name\": " << jsonString(o.name())
        << ", \"parent\": " << (o.parent() ? std::to_string(o.parent().id()) : "null")
        << ", \"tag\": " << jsonString(o.tag());
    const glm::vec3 p = o.position(), s = o.scale();
    out << ", \"local\": [" << num(p.x) << ", " << num(p.y) << ", " << num(p.z) << "], \"scale\": ["
        << num(s.x) << ", " << num(s.y) << "], \"angle\": " << num(o.angles().z);
    // The sprite, collider and button keys are left out when an object has none, so a reader must
    // test for them.
    if (o.hasSprite()) {
      const SpriteRenderer& r = o.sprite();
      out << ", \"sprite\": {\"art\": " << (r.sprite ? jsonString(r.sprite->name) : "null")
          << ", \"shown\": " << (r.enabled ? "true" : "false") << ", \"alpha\": " << num(r.color.a)
          << ", \"order\": " << r.order;
      if (r.sprite) out << ", \"box\": " << box(spriteBox(w, o));
      out << "}";
    }
    glm::vec4 cb;
    if (Toucher::screenBox(w, o, cb))
      out << ", \"collider\": {\"on\": " << (o.collider().enabled ? "true" : "false")
          << ", \"box\": " << box(cb) << "}";
    for (Script* sc : o.scripts())
      if (auto b = sc->buttonState())
        out << ", \"button\": {\"on\": " << (sc->enabled() ? "true" : "false")
            << ", \"message\": " << jsonString(b->message) << ", \"item\": " << b->item << "}";
    out << ", \"scripts\": [";
    auto scripts = o.scripts();
    for (std::size_t i = 0; i < scripts.size(); ++i)
      out << (i ? ", " : "") << jsonString(scripts[i]->typeName());
    out << "]}";
    first = false;
  }
  out << "]}";
  return out.str();
}

std::string Pilot::toddler(const std::vector<std::string>& w) {
  double seed = 0;
  // The limit of 4e9 keeps the seed within 32 bits, whose largest value is 4294967295, and the
  // floor test turns away seeds such as 1.5.
  if (!number(w[2], seed) || seed < 0 || seed != std::floor(seed) || seed > 4e9)
    return error("a seed is a whole number");
  if (w.size() == 4 && !pictures_) return error("this pilot was built without pictures");
  auto lines = Walkthrough::readLines(w[1]);
  if (!lines) return error("cannot read " + w[1]);
  const GameOptions o = toddlerOptions(game_->options(), static_cast<uint32_t>(seed));
  Toddler::Road road;
  // The walk is first played without the toddler. That fills road with the scenes, hints and final
  // scene the run is judged by, and a walk that fails by itself is reported here, while game_
  // still refers to the game it had.
  if (auto alone = walkAlone(o, *lines, road, std::filesystem::path(w[1]).parent_path()); !alone.ok)
    return error("line " + std::to_string(alone.line) + ", walked alone: " + alone.error);
  // The assignment destroys the game of an earlier toddler run, which game_ and touch_ may still
  // refer to, so both are set again before anything uses them.
  own_ = freshGame(o);
  game_ = own_.get();
  touch_.emplace(*game_);
  Toddler toddler(*game_, *lines, static_cast<uint32_t>(seed));
  toddler.folder = std::filesystem::path(w[1]).parent_path();
  std::optional<DrawList> handShowing;
  if (w.size() == 4) {
    // Called on each frame with a hand showing until a scene is left that way, so the list kept is
    // the last one. It must be stored, because the game has moved on by the time run() returns.
    toddler.whileHandShows = [&] { handShowing = buildDrawList(game_->world()); };
    toddler.onShot = [&](const std::string& label) {
      pictures_->shot(buildDrawList(game_->world()), label + ".png");
    };
  }
  // run() takes its afterFrame watcher off the game again, so the game can outlive this toddler
  // and be driven by later commands.
  const ToddlerResult r = toddler.run(road);
  // The picture: the last frame of a scene that ended with its hand showing, else the end.
  const bool hand = r.reason.rfind("hint hand", 0) == 0 && handShowing;
  // The hand picture is chosen by the opening words of the reason, "hint hand", which
  // Toddler::watchFrame writes; a change of wording there must be made here too.
  if (w.size() == 4) pictures_->shot(hand ? *handShowing : buildDrawList(game_->world()), w[3]);
  // A run that went wrong is still a full answer, with ok false and its reason, and not an error
  // object.
  return std::string("{\"ok\": ") + (r.ok ? "true" : "false") +
         ", \"left\": " + (r.left ? "true" : "false") + ", \"reason\": " + jsonString(r.reason) +
         ", \"played\": " + jsonString(r.played) + "}";
}

std::string Pilot::command(const std::string& line) {
  auto w = Walkthrough::words(line);
  if (w.empty()) return error("empty command");
  const std::string& verb = w[0];
  World& world = game_->world();
  double x = 0, y = 0, f = 0;
  auto finger = [&](std::size_t at) {
    // A missing finger word passes and leaves f at 0, the first finger.
    if (w.size() <= at) return true;
    return number(w[at], f) && f >= 0 && f < 10 && f == std::floor(f);
  };
  try {
    if (verb == "open" && w.size() == 2) {
      if (game_->scenes().indexOf(w[1]) < 0) return error("no scene '" + w[1] + "'");
      game_->open(w[1]);
    } else if (verb == "wait" && w.size() == 2 && number(w[1], x) && x >= 0 && x <= 3600) {
      // Seconds become the nearest number of frames: 0.5 gives 30, and the limit of 3600 gives
      // 216000.
      game_->frames(static_cast<int>(std::lround(x * 60)));
    } else if ((verb == "down" || verb == "move") && (w.size() == 3 || w.size() == 4) &&
               number(w[1], x) && number(w[2], y) && finger(3)) {
      if (verb == "down")
        touch_->down({x, y}, static_cast<int>(f));
      else
        touch_->move({x, y}, static_cast<int>(f));
    } else if (verb == "up" && w.size() <= 2 && finger(1)) {
      touch_->up(static_cast<int>(f));
    } else if (verb == "back" && w.size() == 1) {
      // The key is held for one whole frame and released in the next, so the game gets a step in
      // each state.
      world.input().backKey(true);
      game_->frame();
      world.input().backKey(false);
      game_->frame();
    } else if (verb == "pick" && w.size() == 3 && number(w[1], x) && number(w[2], y)) {
      auto hit = world.pick({x, y});
      return hit ? "{\"id\": " + std::to_string(hit->object.id()) + "}" : "{\"id\": null}";
    } else if (verb == "shot" && w.size() == 2) {
      if (!pictures_) return error("this pilot was built without pictures");
      pictures_->shot(buildDrawList(world), w[1]);
    } else if (verb == "state") {
      return state({w.begin() + 1, w.end()});
    } else if (verb == "tap" && w.size() == 2) {
      if (auto why = touch_->blocked(w[1])) return error(*why);
      touch_->tap(w[1]);
    } else if (verb == "drag" && w.size() == 3) {
      // Only the item is checked beforehand, not the target.
      if (auto why = touch_->blocked(w[1])) return error(*why);
      touch_->drag(w[1], w[2]);
    } else if (verb == "toddler" && (w.size() == 3 || w.size() == 4)) {
      // Returns at once, as world above still refers to the game that this call may have replaced.
      return toddler(w);
    } else if (verb == "walk" && (w.size() == 2 || w.size() == 3)) {
      // Its `shot LABEL` lines become LABEL.png, or with a second file one contact sheet.
      Walkthrough walk(*game_);
      const bool sheet = w.size() == 3;
      if (sheet && !pictures_) return error("this pilot was built without pictures");
      if (pictures_)
        walk.onShot = [&](const std::string& label) {
          if (sheet)
            pictures_->addToSheet(buildDrawList(world));
          else
            pictures_->shot(buildDrawList(world), label + ".png");
        };
      auto r = walk.run(w[1]);
      // Saved before the result is looked at, so a walk that stops at a bad line still leaves the
      // shots taken up to there.
      if (sheet) pictures_->saveSheet(w[2]);
      if (!r.ok) return error("line " + std::to_string(r.line) + ": " + r.error);
    } else {
      return error("unknown command: " + line);
    }
  } catch (const std::exception& e) {
    return error(e.what());
  }
  return "{}";
}

}  // namespace sm
