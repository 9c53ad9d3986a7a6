// The bar's colours: black with a light grey and a white line along its top and left edges,
// or, with the user's high-contrast setting on, the system's colours, which the user chose to
// be able to see.
#pragma once

#include "forms/Graphics.h"

struct TBarColours {
    TColor Face;       // the form's background
    TColor OuterLine;  // the bevel's outer line, along the very edge
    TColor InnerLine;  // the bevel's line one pixel inside it
};

// Whether the user has high contrast on (SPI_GETHIGHCONTRAST).
bool HighContrastOn();

// With high contrast the face is the button face that toolbars stand in; the outer line takes
// the text colour drawn on that face, the one colour that a high-contrast scheme sets apart from
// the face, so that the edge, and the two-pixel strip that is all of a hidden bar, always
// stand out; the inner line is the raised edge's highlight, as the white line is otherwise.
TBarColours BarColours(bool HighContrast);
