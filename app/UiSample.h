#pragma once

namespace ink {

class Scene;

// Fills a scene with a sample panel of the UI toolkit, until the game's own screens arrive: a
// rounded card with a title, a radial gauge at 0.3, a half-faded bonus card, a status line and two
// buttons, PlayButton and ShopButton; a press updates the status line with a pulse and a burst of
// stars.
void BuildUiSample(Scene& scene);

}  // namespace ink
