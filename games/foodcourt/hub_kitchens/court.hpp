#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/script.hpp"
#include "shell/in_view.hpp"
#include "shell/stage.hpp"

// What every food-court scene does the same way: hint hands, walks, drags, the shop-done keys and
// the way back to the hub. Showing, sounding, zooming and keeping things in view are the shell's.
namespace sm::foodcourt {

// A move to local (x, y), there and back for as long as the scene is open.
void bob(Object o, float x, float y, float time);
void pulse(Object o, float s, float time);
void moveLocal(Object o, float x, float y, float time, Ease ease = Ease::linear);
void scaleLocal(Object o, float s, float time);

// The customer walks to local (x, y), growing or shrinking to `scale`, while steps sound; and
// stands still when there.
void walkIn(Object customer, float x, float y, float scale, float time);
void arrive(Object customer);

// A thing set down where it goes: the sparkle and the thud.
void dropCue();

// The sprite of `from` shown by `to`.
void takeSprite(Object to, Object from);

// Items the player may carry; accepted items stop at once, even under a finger. A carried item
// stops at the edge of the view, whole, where a child can see and take it again.
void letCarry(Object o);
void stopCarry(Object o);
// A piece taken up leaves its swaying bowl for the room, so that where it is let go it lies still.
void takeOutOfBowl(Object piece);
// Things of one kind that a child may leave on one another: the one taken up comes to lie on top
// of the others, drawn and touched first, and the rest keep their order beneath it. One let go
// over the middle of another goes back to where it was taken, so that none is hidden.
void liftOnTake(Object item, const std::vector<Object>& kind);
// While the view is on the plate, the things still to hand wait out of sight, and can't be taken
// until it zooms back.
void holdBack(const std::vector<Object>& items, bool held);
bool carriable(Object o);

// What a food-court scene with things to carry does as it starts: the camera's shape, and its
// items kept in view.
void openCourtScene(Script& s);

// Whether the child can carry the item onto the target now: the item is to hand, its collider
// on, and the target's drop zone is open.
bool moveOpen(Object item, Object target);
// A hint shows only while its move is open: a quick child who has made the move already, or a
// move not open yet, gets no hint for it.
void hintFor(Object hand, Object item, Object target);
// One hint for several moves in any order (toppings): it shows while any of them is open.
void hintFor(Object hand, const std::vector<Object>& items, Object target);

// A kitchen's hint hand and the move it shows: carry one of the items onto the target. The hand
// bobs from where the scene puts it to (x, y) on its path.
struct HintHand {
  const char* hand;
  float x, y, time;  // the bob, each way
  std::vector<const char*> items;
  const char* target;
};

// A kitchen's hint hands. The path of each hand is turned and stretched so that its bob starts on
// the first of its items still to hand, wherever the child left it, and ends on the target; the
// hand keeps its own size and stays upright.
class Hints {
 public:
  Hints(const Script& s, std::vector<HintHand> hands);
  void bob() const;     // every hand's bob, in the table's order
  void follow() const;  // each frame, shown or not, so that a hand shows already on its item

 private:
  struct Hand {
    HintHand move;
    glm::vec2 start;
  };
  const Script& s_;
  std::vector<Hand> hands_;
};

struct Opening;

// A kitchen's controller, which keeps the kitchen's hint hands on their moves and opens the visit.
class HintedKitchen : public Script {
 public:
  void update() override;

 protected:
  void keepHints(std::vector<HintHand> hands) { hints_.emplace(*this, std::move(hands)); }
  void bobHints() const { hints_->bob(); }
  // The order drawn, after the opening's wait.
  StepChain drawOrder(const Opening& o, int& order);
  // The customer walks in and orders, and the first hint shows.
  StepChain welcome(const Opening& o);
  // What the kitchen does before the customer sets off, and between the order and the first hint.
  virtual StepChain comeIn();
  virtual StepChain ordered();
  // The child was quicker than the first hint.
  virtual bool firstMoveMade() const { return false; }

 private:
  std::optional<Hints> hints_;
};

// The five shops, in the hub's order.
enum class Shop { barbecue, traditional, fastFood, pizza, iceCream };
inline constexpr std::array<const char*, 5> kShopKeys = {"barbq_p", "tra_p", "fast_p", "pizza_p",
                                                         "ice_p"};
constexpr int kDone = 2;
constexpr int kOpen = 1;
bool done(World& w, Shop shop);
bool allDone(World& w);
void markDone(World& w, Shop shop);

// Scene numbers the food court opens through the loading screen.
constexpr int kHub = 6;
constexpr int kLauncher = 100;
void openThroughLoading(World& w, int sceneNumber);
void openDirect(World& w, const std::string& scene, int sceneNumber);

// The markers the hub's shop entries and the kitchens' Next leave in the game state.
void markHub(Shop shop);
void markKitchen(int marker);  // 1 to 5

// The store pages of the settings, each opened with a click; the title has a rate page of its own.
void openRatePage(World& w);
void openTitleRatePage(World& w);
void openMoreGames(World& w);

}  // namespace sm::foodcourt

namespace sm::foodcourt {

// The customer walks to the counter, growing or shrinking to its size there, and shows the order
// in its bubble, which closes again.
struct CustomerOrder {
  const char* customer;
  struct Walk {
    float x, y, scale, time;  // where the customer stops, its size there and the walk's time
  } walk;
  float pause;  // from standing still to the bubble opening
  struct Bubble {
    float scale, opening, shown;  // its size, its opening, and the wait to its close
    const char* name = "text_1";  // none where the child chooses
  } bubble;
};
StepChain takeOrder(Script& s, CustomerOrder o);

// How a kitchen's visit opens: its order drawn, its customer's walk-in and the first hint.
struct Opening {
  int orders;       // drawn from 1 to `orders`
  float drawAfter;  // 0: at once
  float walkAfter;  // 0: at once
  CustomerOrder customer;
  float hintAfter;  // from the bubble's close
  struct FirstHint {
    const char* hand;  // none where the child chooses
    const char* item;  // by name, or by tag where `tagged`
    const char* target;
    bool tagged = false;
  } hint;
};

// The grills' four sauces: the bottle's tag, its drip, the layer it leaves on the dish, and where
// the bottle rests on the counter.
struct Sauce {
  const char* tag;
  const char* drip;
  const char* layer;
  float restX;
};
inline constexpr std::array<Sauce, 4> kSauces = {{
    {"mustard_souce", "Mus_d", "mastard", 0.87f},
    {"chilli_garlic", "G_d", "garlic", -0.73f},
    {"mayonees", "M_d", "mayo", -0.17f},
    {"tomato_souce", "T_d", "tomato_k", 0.33f},
}};

// A sauce bottle set on the dish tilts over it, drips while it shakes, leaves its layer, and starts
// back upright to where it rests.
struct Pour {
  const char* layer;
  struct Tilt {
    float x, y, angle, time;  // over the dish, its angle there and the tilt's time
  } tilt;
  struct Drip {
    const char* name;
    float after, shake, time;  // from the tilt's start, the angle it shakes to, and for how long
  } drip;
  struct Rest {
    float x, y;  // where it goes back to, in a second
  } rest;
};
StepChain pour(Object bottle, Pour p);

// The end of a shop visit: the kitchen is marked done and the hub opens again.
struct Finish {
  Shop shop;
  int kitchenMarker;        // 1 to 5
  bool click = true;        // "clicks" plays first
  const char* before = "";  // log line before the all-done line
  const char* after = "";   // and after it
};
StepChain finishVisit(Script& s, Finish f);

// The same kitchen again from its start, with a new order.
StepChain replayVisit(Script& s, int sceneNumber, bool click, const char* log);

}  // namespace sm::foodcourt
