/*
 * Composes one picture from the frames of a chapter's levels. Write takes the levels in order, has
 * LevelPreview render each with its kept line added, shrinks the frame and copies it into a grid.
 * The grid is not created until the first frame gives the tile size, so earlier levels are filled
 * in afterwards. Levels that could not be drawn become grey tiles and leave a reason in `notes`.
 */
#include "tools/leveltool/ChapterSheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "game/session/GameConfig.h"
#include "game/session/LevelPaths.h"
#include "tools/levelrun/KeptScript.h"
#include "tools/levelrun/LevelPreview.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {

namespace {
constexpr int kColumns = 5;
constexpr int kShrink = 2;  // each tile is the frame at half size
constexpr int kGap = 8;
constexpr float kLineWidth = 0.16f;  // world units
constexpr int kLineOrder = 30;       // over the level's objects
const Color kBackground{0.12f, 0.12f, 0.14f, 1.0f};
const Color kMissing{0.45f, 0.45f, 0.45f, 1.0f};
const Color kLineColour{0.85f, 0.1f, 0.55f, 1.0f};

// Pixels outside the image are dropped, which spares Place and Fill any clipping. Four bytes make
// a pixel, and the last is set to 255 so the sheet stays opaque whatever the colour's alpha.
void SetPixel(Image& image, int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
  uint8_t* p = image.bytes().data() + (static_cast<size_t>(y) * image.width() + x) * 4;
  // Rounded, not truncated: 0.12 gives 30.6 and is stored as 31. Channels are expected between 0
  // and 1.
  p[0] = static_cast<uint8_t>(std::lround(c.r * 255));
  p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
  p[2] = static_cast<uint8_t>(std::lround(c.b * 255));
  p[3] = 255;
}

// The kept line over the level as it stands, drawn by the game's own line renderer.
void ShowLine(const std::vector<Vector2>& points) {
  // The line joins whichever scene is active at the time of the call, so this has to run while the
  // level is up. With no scene it does nothing.
  Scene* scene = SceneManager::activeScene();
  if (!scene) return;
  auto& line = scene->CreateGameObject("KeptLine").AddComponent<LineRenderer>();
  line.SetStartWidth(kLineWidth);
  line.SetColor(kLineColour);
  line.SetSortingOrder(kLineOrder);
  std::vector<Vector3> at;
  for (Vector2 p : points) at.push_back({p.x, p.y, 0.0f});
  line.SetPositions(at);
}

// `tile` into `sheet` at (left, top).
void Place(Image& sheet, const Image& tile, int left, int top) {
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) SetPixel(sheet, left + x, top + y, tile.GetPixel(x, y));
  }
}

void Fill(Image& sheet, int left, int top, int width, int height, Color c) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) SetPixel(sheet, x, y, c);
  }
}
}  // namespace

bool ChapterSheet::Write(GameMode mode, int chapter, const std::filesystem::path& file, std::string& notes,
                         std::string& error) {
  const int perChapter = GameConfig::LevelPerChapter;
  Image sheet;
  int tileW = 0, tileH = 0;
  for (int i = 0; i < perChapter; ++i) {
    // Chapters and levels both count from 1: with ten levels to a chapter, chapter 2 starts at
    // level 11.
    int level = (chapter - 1) * perChapter + i + 1;
    LevelRun::Target target{level, mode, {}};
    Image frame;
    if (Resources::Exists(LevelPaths::Level(level, mode))) {
      std::string why, missing;
      auto kept = KeptScript::Read(KeptScript::For(target), missing);
      frame = LevelPreview::Frame(target, why, [&] {
        if (kept) ShowLine(kept->points);
      });
      if (!frame.empty()) frame = LevelPreview::Shrink(frame, kShrink);
      // Tested after shrinking, so a frame that shrinking left empty is noted as well.
      if (frame.empty()) {
        notes += fmt::format("{}: not drawn{}\n", target.name(), why.empty() ? "" : ": " + why);
      } else if (!kept) {
        notes += fmt::format("{}: no kept line ({})\n", target.name(), missing);
      }
    } else {
      notes += fmt::format("{}: no such level\n", target.name());
    }
    // The first frame fixes the tile size for the whole sheet, and the layout counts on later
    // frames having the same size.
    if (sheet.empty() && !frame.empty()) {
      tileW = frame.width();
      tileH = frame.height();
      // Rounds up, so a partly filled last row still gets its space: 10 levels take 2 rows, 11
      // would take 3.
      int rows = (perChapter + kColumns - 1) / kColumns;
      // There is one more gap than there are tiles in each direction, which leaves a border all
      // round.
      sheet = Image(kColumns * tileW + (kColumns + 1) * kGap, rows * tileH + (rows + 1) * kGap, kBackground);
      // Tiles of levels before the first drawn one stay grey.
      for (int j = 0; j < i; ++j) {
        Fill(sheet, kGap + (j % kColumns) * (tileW + kGap), kGap + (j / kColumns) * (tileH + kGap), tileW, tileH, kMissing);
      }
    }
    // Nothing can be placed before the tile size is known; the loop above catches up on these
    // levels.
    if (sheet.empty()) continue;
    // Index 7 falls in column 2 of row 1, counting from 0, so its left edge is 8 + 2 * (tileW +
    // 8).
    int left = kGap + (i % kColumns) * (tileW + kGap), top = kGap + (i / kColumns) * (tileH + kGap);
    if (frame.empty()) {
      Fill(sheet, left, top, tileW, tileH, kMissing);
    } else {
      Place(sheet, frame, left, top);
    }
  }
  if (sheet.empty()) {
    error = fmt::format("chapter {} has no level to draw", chapter);
    return false;
  }
  // The pixels were written directly through bytes(), so the image is told of the change before it
  // is saved.
  sheet.MarkChanged();
  return sheet.SavePng(file, error);
}

}  // namespace ink
