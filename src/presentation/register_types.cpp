/*
 * Fills the engine's component registry with the presentation components, pairing string names
 * with C++ types, data members and member functions. One function does it in a run of separate
 * chains: Type opens the entry for a component, and the Field and Method calls that follow add to
 * that entry. Nothing here sets a component's values; the code only records how members are
 * reached by name. The member pointers are checked by the compiler, while the strings are not.
 */
#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/presentation/art_sheet.h"
#include "src/presentation/background/carpet_shake.h"
#include "src/presentation/background/constant_scroll.h"
#include "src/presentation/background/destroy_self.h"
#include "src/presentation/background/field_balloon_cart.h"
#include "src/presentation/background/looping_fall.h"
#include "src/presentation/background/old_bg_object_animator.h"
#include "src/presentation/background/one_shot_props.h"
#include "src/presentation/background/parallax.h"
#include "src/presentation/background/simple_bg_object_animator.h"
#include "src/presentation/background/vfx_leaves.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/presentation/light/light_carousel.h"

namespace fennow {

// To expose another member, add it to the chain of its own type with a pointer this function may
// access; making a registered member private stops the build here. Renaming a member in its class
// breaks only the pointer, so the string can keep its old spelling for whatever looks it up.
void RegisterPresentationTypes() {
  // Held by reference, so the entries land in the shared registry and not in a copy that ends with
  // this function.
  engine::ComponentRegistry& reg = engine::Registry();
  reg.Type<ArtSheet>("ArtSheet")
      .Field("folders", &ArtSheet::folders)
      .Field("columns", &ArtSheet::columns)
      .Field("cellSize", &ArtSheet::cellSize)
      .Field("top", &ArtSheet::top)
      .Field("stripPrefix", &ArtSheet::stripPrefix)
      .Field("stripHeight", &ArtSheet::stripHeight)
      .Field("stripY", &ArtSheet::stripY);
  {
    using namespace Background;
    // UpdateInitialX goes through Method because it is a member function; parallax is data and
    // goes through Field.
    reg.Type<Parallax>("Parallax")
        .Field("parallax", &Parallax::parallax)
        .Method("UpdateInitialX", &Parallax::UpdateInitialX);
    reg.Type<VFXLeaves>("VFXLeaves").Field("animatorTrigger", &VFXLeaves::animatorTrigger);
    // AnimationStarted sounds like an event, but it is registered with Field, as data beside the
    // trigger name and the two wait times.
    reg.Type<SimpleBGObjectAnimator>("SimpleBGObjectAnimator")
        .Field("triggerName", &SimpleBGObjectAnimator::triggerName)
        .Field("minimumWaitTime", &SimpleBGObjectAnimator::minimumWaitTime)
        .Field("maximumWaitTime", &SimpleBGObjectAnimator::maximumWaitTime)
        .Field("AnimationStarted", &SimpleBGObjectAnimator::AnimationStarted);
    // The same four names as in the chain above, bound to this class's own members. The two chains
    // share nothing, so a field that both types need must be added to both.
    reg.Type<OldBGObjectAnimator>("OldBGObjectAnimator")
        .Field("triggerName", &OldBGObjectAnimator::triggerName)
        .Field("minimumWaitTime", &OldBGObjectAnimator::minimumWaitTime)
        .Field("maximumWaitTime", &OldBGObjectAnimator::maximumWaitTime)
        .Field("AnimationStarted", &OldBGObjectAnimator::AnimationStarted);
    reg.Type<ConstantScroll>("ConstantScroll").Field("movementVector", &ConstantScroll::movementVector);
    // The strings copy the members' spelling letter for letter, so nightWithout stands beside
    // nightWitout1 to nightWitout7; changing a string alone would register a different name. The
    // groups differ in size: normal, warm and rainy have five numbered members each, nightWitout
    // has seven, nightWith four, and coldMor one light without a number.
    reg.Type<LightCarousel>("LightCarousel")
        .Field("stableTime", &LightCarousel::stableTime)
        .Field("transTime", &LightCarousel::transTime)
        .Field("fennowFadeTime", &LightCarousel::fennowFadeTime)
        .Field("normal", &LightCarousel::normal)
        .Field("normalGlobal", &LightCarousel::normalGlobal)
        .Field("normalLight1", &LightCarousel::normalLight1)
        .Field("normalLight2", &LightCarousel::normalLight2)
        .Field("normalLight3", &LightCarousel::normalLight3)
        .Field("normalLight4", &LightCarousel::normalLight4)
        .Field("normalLight5", &LightCarousel::normalLight5)
        .Field("coldMor", &LightCarousel::coldMor)
        .Field("coldMorGlobal", &LightCarousel::coldMorGlobal)
        .Field("coldMorLight", &LightCarousel::coldMorLight)
        .Field("warmDay", &LightCarousel::warmDay)
        .Field("warmLight1", &LightCarousel::warmLight1)
        .Field("warmLight2", &LightCarousel::warmLight2)
        .Field("warmLight3", &LightCarousel::warmLight3)
        .Field("warmLight4", &LightCarousel::warmLight4)
        .Field("warmLight5", &LightCarousel::warmLight5)
        .Field("nightWithout", &LightCarousel::nightWithout)
        .Field("nightWitout1", &LightCarousel::nightWitout1)
        .Field("nightWitout2", &LightCarousel::nightWitout2)
        .Field("nightWitout3", &LightCarousel::nightWitout3)
        .Field("nightWitout4", &LightCarousel::nightWitout4)
        .Field("nightWitout5", &LightCarousel::nightWitout5)
        .Field("nightWitout6", &LightCarousel::nightWitout6)
        .Field("nightWitout7", &LightCarousel::nightWitout7)
        .Field("fennow", &LightCarousel::fennow)
        .Field("emptyCup", &LightCarousel::emptyCup)
        .Field("teaSteam", &LightCarousel::teaSteam)
        .Field("rainyDay", &LightCarousel::rainyDay)
        .Field("rainy1", &LightCarousel::rainy1)
        .Field("rainy2", &LightCarousel::rainy2)
        .Field("rainy3", &LightCarousel::rainy3)
        .Field("rainy4", &LightCarousel::rainy4)
        .Field("rainy5", &LightCarousel::rainy5)
        .Field("nightWith", &LightCarousel::nightWith)
        .Field("nightWith1", &LightCarousel::nightWith1)
        .Field("nightWith2", &LightCarousel::nightWith2)
        .Field("nightWith3", &LightCarousel::nightWith3)
        .Field("nightWith4", &LightCarousel::nightWith4)
        .Field("currentWeather", &LightCarousel::currentWeather);
    // Each string must be read against its pointer: leftBound paired with the address of
    // rightBound would still compile and give the wrong member under that name.
    reg.Type<LoopingFall>("LoopingFall")
        .Field("bottomY", &LoopingFall::bottomY)
        .Field("topY", &LoopingFall::topY)
        .Field("leftBound", &LoopingFall::leftBound)
        .Field("rightBound", &LoopingFall::rightBound);
    reg.Type<CarpetShake>("CarpetShake")
        .Field("carpets", &CarpetShake::carpets)
        .Field("strength", &CarpetShake::strength)
        .Field("randomness", &CarpetShake::randomness)
        .Field("vibrato", &CarpetShake::vibrato)
        .Method("ActivateCarpets", &CarpetShake::ActivateCarpets)
        .Method("DeactivateCarpets", &CarpetShake::DeactivateCarpets);
    // The type is named DestroySelf and its method DestroyThisObject. DreamStartEvent in the story
    // events has a method called DestroySelf, which has nothing to do with this entry.
    reg.Type<DestroySelf>("DestroySelf").Method("DestroyThisObject", &DestroySelf::DestroyThisObject);
    reg.Type<FieldBalloonCart>("FieldBalloonCart")
        .Field("spawnProbability", &FieldBalloonCart::spawnProbability)
        .Field("rightBound", &FieldBalloonCart::rightBound)
        .Field("tweenHeight", &FieldBalloonCart::tweenHeight)
        .Field("tweenDuration", &FieldBalloonCart::tweenDuration);
    reg.Type<ActivateRandomGameObject>("ActivateRandomGameObject")
        .Field("gameObjects", &ActivateRandomGameObject::gameObjects);
    // leftBound and rightBound are names in LoopingFall too; each chain ties them to its own
    // class.
    reg.Type<RandomlyRepositionObject>("RandomlyRepositionObject")
        .Field("leftBound", &RandomlyRepositionObject::leftBound)
        .Field("rightBound", &RandomlyRepositionObject::rightBound)
        .Method("RepositionHorizontally", &RandomlyRepositionObject::RepositionHorizontally);
  }
  // Registered by name alone, with no field or method added. It can stand outside the block
  // because its name is found without the using directive, which holds only inside those braces.
  reg.Type<FadeAfterSeconds>("FadeAfterSeconds");
}

}  // namespace fennow
