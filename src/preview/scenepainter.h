#pragma once

#include "previewscene.h"

// Paints a scene into one picture of the screen's size, from the bottom layer up: wallpaper or
// background colour, menu background, start button (while shown), then the items' elements in
// their order. Picture elements are cut at their boxes; an outlined text gets a shadow of its
// shape in the border colour, one pixel right and down and blurred once, under the text.
QImage paintPreview(const PreviewScene& scene, QSize screen);

// The item whose element is drawn at this pixel of the screen, the topmost one where elements
// overlap: a picture where its picture lies inside its box, a text in its box. -1 where no item
// is drawn.
int itemAt(const PreviewScene& scene, QPoint pixel);
