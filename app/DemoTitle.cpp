/*
 * Hands the text to TextCache with its size and position converted from canvas to screen.
 */
#include "app/DemoTitle.h"

#include "engine/render/TextCache.h"

namespace ink {

void DemoTitle::Draw(DrawContext& context) {
  TextCache::Draw(context.tessellator, text, size * context.pixelsPerCanvasPixel,
                  context.canvasToScreen.Apply(position), color);
}

}  // namespace ink
