#pragma once
#include "games/foodcourt/hub_kitchens/dustbin.hpp"
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// How a grill's meat shows that it cooks.
enum class Cooking {
  apart,    // a cooked piece of its own, animated over the meat, takes the meat's place
  inPlace,  // the meat itself turns into its cooked look where it lies
};

// What one kitchen's grill, plate and dustbin do their own way: names, times and places.
struct GrillPlan {
  const char* meat;        // the raw meat's tag
  const char* piece;       // the cooked piece, which the plate and the dustbin take by name
  const char* cookedLook;  // fades out while the piece burns...
  const char* burntLook;   // ...as this fades in
  float burntAt;           // the burnt look's alpha at which the piece is burnt
  const char* rawHand;     // raw meat to the grill
  const char* plateHand;   // cooked piece to the plate
  Cooking cooking;
  // The dustbin's offer ends once the piece is out of the child's hand, else once it stops burning.
  bool offerEndsWithPiece;

  struct OnGrill {
    bool takesOne;      // the grill's drop zone closes on the meat
    int lookOrder;      // the cooked look's sorting order from the drop on; 0 keeps the scene's
    bool zoomOnceLaid;  // the view zooms onto the grill once the meat is laid, else at the drop
    bool child;         // the meat is laid as a child of the grill, drawn at `order`
    int order;
    float x, y;                                     // where the meat lies
    float laying, cooking, zoomingBack, handAhead;  // the waits; the last before it burns
  } grill;

  struct OnPlate {
    float settle;        // from the plate's look to its taking the piece, and between first steps
    bool cueApart;       // the drop cue comes a step after the plate has taken the piece
    float zoomX, zoomY;  // the view on the plate, at scale 2.5
    float zoomingIn;     // the view reaches the plate before the piece is laid; 0: as it is laid
    float x, y;          // where the piece lies on the plate
    float looking, zoomingBack;
  } plate;

  DustbinPlan bin;
};

void zoomOnPlate(const GrillPlan& p);
// The sprite drawn white, its alpha moved by `by`, unclamped.
void fade(Object o, float by);

// A kitchen's cook-and-burn grill: one script on the grill ("oven_collider") and on the plate
// ("plate"). The raw meat cooks on the grill; the cooked piece burns, every frame, until the
// plate takes it, and once burnt the plate closes and the dustbin is offered. What the plate
// takes after the piece is the kitchen's.
class Grill : public Script {
 public:
  void update() override;
  void onTriggerEnter(Object other) override { run(entered(other)); }
  virtual const GrillPlan& plan() const = 0;
  // The grill has taken the meat, though it may not have settled there yet.
  bool meatTaken() const { return cooking_; }
  // On both copies, plate first; a piece that is served does not start burning again.
  void setBurning(bool on);

 protected:
  // The copy's own flag that runs the burn fade.
  virtual bool& burnFlag() = 0;
  virtual void showCooking(Object meat, bool on) = 0;
  // What the plate offers once the piece lies on it.
  virtual StepChain served() = 0;
  // What else the plate takes.
  virtual StepChain onPlate(Object other);

 private:
  StepChain entered(Object other);
  StepChain cook(Object meat);
  StepChain cookedInPlace(Object meat);
  StepChain cookedApart(Object meat);
  StepChain viewLeavesGrill();
  void burnFade();
  void offerDustbin();
  StepChain serve(Object piece);
  void takeFromGrill();
  StepChain zoomThenLay(Object piece);
  StepChain layWhileZooming(Object piece);
  void layOnPlate(Object piece);

  bool cooking_ = false, served_ = false;
};

}  // namespace sm::foodcourt
