// skeletonsheet: draws every skeleton of the game, headless, into one picture: each animation at
// a few times, and the character in each of its skins, labelled, for checking the art at a glance.
//
//   skeletonsheet OUT.png [--skeletons FOLDER]
//
// Exit codes: 0 drawn cleanly, 1 a skeleton unreadable, a warning or the picture not written,
// 2 a bad command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/math/Rect.h"
#include "engine/platform/CommandLine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TextCache.h"

namespace {

using namespace ink;

// Sheet layout, in pixels.
constexpr float LABEL_WIDTH = 190.0f;
constexpr float CELL_WIDTH = 190.0f;
constexpr int COLUMNS = 6;
constexpr float TITLE_HEIGHT = 70.0f;
constexpr float CAPTION = 22.0f;  // the caption line under each cell
// Frames shown per animation, and the span they cover for long ones (a death that collapses
// and then lies still for seconds).
constexpr int FRAMES = 5;
constexpr float LONG_SPAN = 2.0f;
constexpr Color DUSK = Color::FromBytes(74, 52, 102);

// How a row shows its skeletons: their scale and where the root sits in a cell.
struct Look {
  float pixelsPerUnit;
  float cellHeight;
  float rootFromBottom;  // pixels from the cell's bottom (above the caption) to the root
};

struct Cell {
  std::shared_ptr<const SkeletonData> data;
  std::string skin;
  std::string animation;
  float time = 0.0f;
  std::string caption;
};

struct Row {
  Look look;
  std::string title;
  std::vector<Cell> cells;
};

bool IsHalloween(const std::string& skin) { return skin.find("halloween") != std::string::npos; }

std::vector<std::string> SkinNames(const SkeletonData& data) {
  std::vector<std::string> skins;
  for (const Skin* s : data.skins()) skins.push_back(s->name());
  return skins;
}

std::vector<Row> RowsFor(const std::shared_ptr<const SkeletonData>& data, const Look& look) {
  std::vector<Row> rows;
  std::vector<std::string> skins = SkinNames(*data);
  // A kind with a wardrobe (the character) shows its animations in the default look and then
  // each skin once; other kinds show every animation in every skin.
  bool wardrobe = skins.size() > 2;
  std::vector<std::string> shown = wardrobe || skins.empty() ? std::vector<std::string>{"default"} : skins;
  for (const Animation& a : data->animations()) {
    for (const std::string& skin : shown) {
      Row row{look, data->name() + "\n" + a.name() + (shown.size() > 1 ? "\n" + skin : ""), {}};
      float span = a.duration() > 1.25f * LONG_SPAN ? LONG_SPAN : a.duration();
      for (int i = 0; i < FRAMES; ++i) {
        float t = span * static_cast<float>(i) / FRAMES;
        char caption[32];
        std::snprintf(caption, sizeof caption, "%.2f s", static_cast<double>(t));
        row.cells.push_back({data, skin, a.name(), t, caption});
      }
      rows.push_back(std::move(row));
    }
  }
  if (wardrobe) {
    std::string idle = data->FindAnimation("idle") ? "idle" : "";
    for (size_t i = 0; i < skins.size(); i += COLUMNS) {
      Row row{look, data->name() + "\nskins", {}};
      for (size_t j = i; j < std::min(skins.size(), i + COLUMNS); ++j) row.cells.push_back({data, skins[j], idle, 0.0f, skins[j]});
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// Every kind at the size a 540 x 960 frame shows it (50 pixels per world unit), flying or idle,
// in its default look and its Halloween one, to judge what reads at play size.
Row PlaySizeRow(const std::vector<std::shared_ptr<const SkeletonData>>& kinds) {
  Row row{{render::DEFAULT_TARGET_HEIGHT / (2.0f * render::DEFAULT_HALF_HEIGHT), 120.0f, 12.0f}, "at play size\n(540 x 960)", {}};
  for (const auto& data : kinds) {
    std::vector<std::string> skins{"default"};
    for (const std::string& s : SkinNames(*data)) {
      if (IsHalloween(s)) {
        skins.push_back(s);
        break;
      }
    }
    std::string animation = data->animations().empty() ? "" : data->animations().front().name();
    for (const char* preferred : {"idle", "fly"}) {
      if (data->FindAnimation(preferred)) animation = preferred;
    }
    for (const std::string& skin : skins) {
      if (static_cast<int>(row.cells.size()) < COLUMNS) row.cells.push_back({data, skin, animation, 0.2f, data->name()});
    }
  }
  return row;
}

// Draws the skeleton posed as the cell says, its root at `root` (pixels).
void DrawCell(const Cell& cell, float pixelsPerUnit, Vector2 root, SkeletonDrawer& drawer, Tessellator& tess) {
  Skeleton skeleton(cell.data);
  skeleton.SetSkin(cell.skin);
  AnimationState state(cell.data);
  if (!cell.animation.empty() && state.SetAnimation(0, cell.animation, true)) state.Update(cell.time);
  skeleton.SetToSetupPose();
  state.Apply(skeleton);
  skeleton.UpdateWorldTransform();
  float k = pixelsPerUnit;
  drawer.Draw(skeleton, {k, 0.0f, 0.0f, -k, root.x, root.y}, Color::white(), tess);
}

float DrawRow(const Row& row, float top, SkeletonDrawer& drawer, Tessellator& tess) {
  const Look& look = row.look;
  float bottom = top + look.cellHeight;
  tess.DrawRoundedRect(Affine2D::Identity(), {8.0f, top + 4.0f, LABEL_WIDTH - 16.0f, look.cellHeight - 8.0f}, 10.0f,
                       Color::FromBytes(232, 224, 206));
  TextCache::Draw(tess, row.title, 19.0f, {LABEL_WIDTH * 0.5f, top + look.cellHeight * 0.5f}, render::INK);
  for (size_t i = 0; i < row.cells.size(); ++i) {
    const Cell& cell = row.cells[i];
    float left = LABEL_WIDTH + CELL_WIDTH * static_cast<float>(i);
    bool dusk = IsHalloween(cell.skin);
    if (dusk) {
      tess.DrawRoundedRect(Affine2D::Identity(), {left + 4.0f, top + 4.0f, CELL_WIDTH - 8.0f, look.cellHeight - 8.0f}, 12.0f, DUSK);
    }
    Vector2 root{left + CELL_WIDTH * 0.5f, bottom - CAPTION - 6.0f - look.rootFromBottom};
    DrawCell(cell, look.pixelsPerUnit, root, drawer, tess);
    TextCache::Draw(tess, cell.caption, 16.0f, {root.x, bottom - CAPTION * 0.5f - 4.0f},
                    dusk ? Color::FromBytes(255, 170, 70) : render::INK);
  }
  tess.StrokePath(std::vector<Vector2>{{8.0f, bottom}, {LABEL_WIDTH + CELL_WIDTH * COLUMNS - 8.0f, bottom}}, 1.0f,
                  Color::FromBytes(210, 200, 180));
  return bottom;
}

struct Request {
  std::vector<std::string> operands;
  std::filesystem::path folder = AssetPaths::Resolve("skeletons");
  bool help = false;
};

std::vector<CommandLine::Flag> Flags(Request& r) {
  return {CommandLine::Path("--skeletons", "FOLDER", "read the skeletons from FOLDER (default: the game's)", r.folder),
          {"--help", "", "print this help and exit", [&r](const std::string&) { return r.help = true; }}};
}

std::string UsageText() {
  Request unused;
  return "usage: skeletonsheet OUT.png [--skeletons FOLDER]\noptions:\n" + CommandLine::Help(Flags(unused));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Request request;
  std::string error;
  if (!CommandLine::Parse(args, Flags(request), &request.operands, error)) {
    std::fprintf(stderr, "skeletonsheet: %s\n", error.c_str());
    return 2;
  }
  if (request.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (request.operands.size() != 1) {
    std::fputs(UsageText().c_str(), stderr);
    return 2;
  }
  const std::filesystem::path out = request.operands[0], folder = request.folder;

  const std::pair<const char*, Look> kinds[] = {
      {"character", {125.0f, 250.0f, 14.0f}}, {"bee", {210.0f, 180.0f, 62.0f}}, {"spider", {210.0f, 230.0f, 80.0f}}};
  LogCapture log;
  std::vector<Row> rows;
  std::vector<std::shared_ptr<const SkeletonData>> loaded;
  for (const auto& [name, look] : kinds) {
    auto data = SkeletonJson::ReadFile(folder / (std::string(name) + ".json"));
    if (!data) {
      std::fprintf(stderr, "skeletonsheet: %s/%s.json cannot be read\n", folder.string().c_str(), name);
      return 1;
    }
    for (Row& r : RowsFor(data, look)) rows.push_back(std::move(r));
    loaded.push_back(data);
  }
  rows.push_back(PlaySizeRow(loaded));
  float height = TITLE_HEIGHT + 10.0f;
  for (const Row& r : rows) height += r.look.cellHeight;
  auto renderer = Renderer::CreateOffscreen(static_cast<int>(LABEL_WIDTH + CELL_WIDTH * COLUMNS), static_cast<int>(height));
  DrawList list;
  Tessellator tess(list);
  SkeletonDrawer drawer;
  TextCache::Draw(tess, "Inkguard skeletons", 34.0f, {renderer->width() * 0.5f, TITLE_HEIGHT * 0.5f}, render::INK);
  float top = TITLE_HEIGHT;
  for (const Row& r : rows) top = DrawRow(r, top, drawer, tess);
  renderer->BeginFrame();
  renderer->Submit(list);
  if (!renderer->Capture().SavePng(out, error)) {
    std::fprintf(stderr, "skeletonsheet: %s\n", error.c_str());
    return 1;
  }
  int warnings = log.Count(LogLevel::Warning) + log.Count(LogLevel::Error);
  std::printf("%s: %zu rows, %d x %d px, %d warnings\n", out.string().c_str(), rows.size(), renderer->width(),
              renderer->height(), warnings);
  return warnings == 0 ? 0 : 1;
}
