#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/presentation/art_sheet.h"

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
}

}  // namespace fennow
