// Names and descriptions for screen readers. The captions on the screen are short ("A =", "max");
// these say what each control holds or does.
#pragma once

// Describes every control of Control_Panel, both windows and the picture of Draw3D. Call once
// both windows exist; the visible captions are left as they are.
void DescribeForScreenReaders();
