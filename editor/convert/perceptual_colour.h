#pragma once

#include "platform/gfx/image.h"

namespace editor {

// A colour in CIE L*a*b* (D65): L from 0 (black) to 100 (white) as the eye sees brightness,
// a and b the colour's direction and strength.
struct LabColour {
  double l = 0, a = 0, b = 0;
  double chroma() const;
  double hueDegrees() const;  // 0 up to 360
};

LabColour toLab(gfx::Rgb colour);

// The angle between two hues given in degrees (any turn), 0 to 180 degrees.
double hueDifference(double xDegrees, double yDegrees);

}  // namespace editor
