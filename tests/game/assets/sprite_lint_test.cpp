// Every shared sprite must load and rasterise the way the game shows it, and every meta file beside
// a sprite must parse cleanly.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {
namespace fs = std::filesystem;

// Collects the files with one extension below an asset folder, then loads and rasterises the SVG
// sprites and parses the meta files, reading the captured log to catch problems that the calls
// only report there. A folder that does not exist gives an empty list, which fails the SVG test at
// its count but leaves the meta test nothing to do.
std::vector<fs::path> FilesUnder(const std::string& folder, const std::string& ext) {
  std::vector<fs::path> out;
  fs::path root = fs::path(engine::Files::AssetRoot()) / folder;
  if (!fs::exists(root)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
  // Directory order is unspecified; sorting makes failures come in the same order on every run.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SpriteLint, EverySvgLoadsAndRasterisesAtItsShownSize) {
  auto svgs = FilesUnder("sprites", ".svg");
  ASSERT_GT(svgs.size(), 100u) << "the shared sprite set is missing";
  for (const auto& path : svgs) {
    SCOPED_TRACE(path.string());
    // A new capture for each file, so its entries belong to this sprite.
    engine::LogCapture log;
    auto sprite = engine::Sprite::LoadFile(path.string());
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->size().x, 0);
    EXPECT_GT(sprite->size().y, 0);
    // The width may be off by a fifth plus two pixels: an image 100 wide passes from 78 to 122.
    auto texture = sprite->TextureFor(1.0f);
    ASSERT_NE(texture, nullptr);
    // Rasterised at the shown size: one SVG unit is one pixel at the design resolution.
    EXPECT_NEAR(texture->width(), sprite->imageSize().x, sprite->imageSize().x * 0.2f + 2);
    for (const auto& entry : log.Entries()) EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;
  }
}

TEST(SpriteLint, EveryMetaFileSitsBesideASpriteAndParses) {
  for (const auto& path : FilesUnder("sprites", ".json")) {
    SCOPED_TRACE(path.string());
    std::string name = path.filename().string();
    ASSERT_TRUE(name.ends_with(".meta.json"));
    // Cuts the ten characters of ".meta.json": "tree.meta.json" leaves "tree", to which .svg or
    // .png is added.
    fs::path sprite = path.parent_path() / name.substr(0, name.size() - std::string(".meta.json").size());
    EXPECT_TRUE(fs::exists(sprite.string() + ".svg") || fs::exists(sprite.string() + ".png"));
    engine::LogCapture log;
    auto text = engine::Files::ReadText(path.string());
    ASSERT_TRUE(text);
    engine::Sprite::ParseMeta(*text, path.string());
    // The message is built only on failure, when there is a first entry to show.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
  }
}

}  // namespace
