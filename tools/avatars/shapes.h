// shapes.h — the painters of body pieces: limbs, bones, torsos, heads,
// weapons, shields, drums, the wolf's body, swing trails and the pictures
// magic is made of.
//
// Every shape is painted in the bone's own frame: the bone runs from the
// origin along +y for its length. For a bone that hangs down (a leg, an arm,
// a weapon held low) the body's front is at -x; for one that points up (the
// torso, the head) the front is at +x. Magic shapes are centred on the
// origin and point along +y.
#pragma once

#include <cairo.h>

#include "avatar_model.h"

// The box a shape covers in its own frame: x from -left to right, y from
// -top to len + bottom.
struct ShapeBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

bool IsKnownShape(const std::string& shape);
ShapeBox ShapeBounds(const ShapeSpec& spec, double len);
// far: the far-side copy, painted darker so the near limbs stand out.
void PaintShape(cairo_t* cr, const ShapeSpec& spec, double len, bool far);
