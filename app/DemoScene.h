#pragma once

namespace ink {

class Scene;

// Fills a scene with what the renderer can show until the game's own scenes arrive: paper, a
// camera, a grassy ground shape with its ink outline, the first sprites, sparks from a lit fuse,
// a title, and a pen that draws ink strokes with the pointer.
void BuildDemoScene(Scene& scene);

}  // namespace ink
