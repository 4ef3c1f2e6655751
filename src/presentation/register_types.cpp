#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/presentation/art_sheet.h"
#include "src/presentation/background/constant_scroll.h"
#include "src/presentation/background/destroy_self.h"
#include "src/presentation/background/looping_fall.h"
#include "src/presentation/background/old_bg_object_animator.h"
#include "src/presentation/background/parallax.h"
#include "src/presentation/background/simple_bg_object_animator.h"
#include "src/presentation/background/vfx_leaves.h"

namespace fennow {

void RegisterPresentationTypes() {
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
    reg.Type<Parallax>("Parallax")
        .Field("parallax", &Parallax::parallax)
        .Method("UpdateInitialX", &Parallax::UpdateInitialX);
    reg.Type<VFXLeaves>("VFXLeaves").Field("animatorTrigger", &VFXLeaves::animatorTrigger);
    reg.Type<SimpleBGObjectAnimator>("SimpleBGObjectAnimator")
        .Field("triggerName", &SimpleBGObjectAnimator::triggerName)
        .Field("minimumWaitTime", &SimpleBGObjectAnimator::minimumWaitTime)
        .Field("maximumWaitTime", &SimpleBGObjectAnimator::maximumWaitTime)
        .Field("AnimationStarted", &SimpleBGObjectAnimator::AnimationStarted);
    reg.Type<OldBGObjectAnimator>("OldBGObjectAnimator")
        .Field("triggerName", &OldBGObjectAnimator::triggerName)
        .Field("minimumWaitTime", &OldBGObjectAnimator::minimumWaitTime)
        .Field("maximumWaitTime", &OldBGObjectAnimator::maximumWaitTime)
        .Field("AnimationStarted", &OldBGObjectAnimator::AnimationStarted);
    reg.Type<ConstantScroll>("ConstantScroll").Field("movementVector", &ConstantScroll::movementVector);
    reg.Type<LoopingFall>("LoopingFall")
        .Field("bottomY", &LoopingFall::bottomY)
        .Field("topY", &LoopingFall::topY)
        .Field("leftBound", &LoopingFall::leftBound)
        .Field("rightBound", &LoopingFall::rightBound);
    reg.Type<DestroySelf>("DestroySelf").Method("DestroyThisObject", &DestroySelf::DestroyThisObject);
  }
}

}  // namespace fennow
