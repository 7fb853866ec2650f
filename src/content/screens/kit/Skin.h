#pragma once

#include "content/Content.h"
#include "engine/render/sprites/Sprite.h"

/// The white shapes that all widgets are tinted from.
namespace Content::Skin {

/// The corner radius of the sliced shapes, in their own pixels: `BorderScale` = wanted radius / this.
inline constexpr float Corner = 30;

SpritePtr Rounded();
SpritePtr RoundedFrame();
/// Dark and translucent with a faint rim, in its own colours.
SpritePtr Card();
/// With a darker lip below and light from above: the face of a button.
SpritePtr Raised();
/// A blurred rounded box, for shadows and glows.
SpritePtr Halo();
SpritePtr Disc();
SpritePtr Ring();
/// Open at the bottom, where a control's key cap sits.
SpritePtr OpenRing();
SpritePtr ThinRing();
/// A dark translucent disc with a light rim, in its own colours: the body of a touch control.
SpritePtr ControlDisc();
/// The same with four direction marks.
SpritePtr StickBase();
SpritePtr StickThumb();
/// Opaque at the left and clear at the right.
SpritePtr Fade();
/// Clear: for a picture that has nothing to show yet.
SpritePtr Nothing();

}
