// Names and descriptions for screen readers. The captions on the screen are short ("A =", "max");
// these say what each control holds or does.
#pragma once

// Describes the view window, its frame and its picture; the control panel describes itself and its
// controls from the panel table. Call once the view window exists.
void DescribeForScreenReaders();

// The picture's description, which says how to turn and zoom it and, once it was drawn, the
// angles and the window it shows. Call after each new view.
void DescribePicture();
