/*
 * Paints plates and images as layered shapes, back to front, through the shared Painter.
 * Plate::Draw lays down the shadow, the lip, then the face, with later layers covering earlier
 * ones. Image::Draw works out the screen rectangle and the scale, then picks a fill, a picture or
 * the plain plate.
 */
#include "platform/Ui/Image.h"

#include <algorithm>

namespace Gearvolt {

void Plate::Draw(Painter& painter, const Rect& rect, float unit, float sink) const {
  const float lip = LipHeight * unit;
  const float drop = lip * std::clamp(sink, 0.0f, 1.0f);
  // The face gives up the lip's height and slides by `drop`. With height 100, lip 10 and sink 0.5
  // it covers 5 to 95, over a lip from 10 to 100; at sink 1 it hides the lip entirely.
  const Rect face{rect.X, rect.Y + drop, rect.Width, rect.Height - lip};
  const float radius = Radius * unit;
  if (Shadow.A > 0.0f) {
    painter.Shadow(rect.Offset(ShadowOffset * unit * (1.0f - 0.5f * sink)), radius, Shadow, ShadowBlur * unit);
  }
  if (lip > 0.0f && Lip.A > 0.0f) {
    painter.RoundedRect({rect.X, rect.Y + lip, rect.Width, rect.Height - lip}, radius, Lip);
  }
  if (BorderWidth > 0.0f && Border.A > 0.0f) {
    // The border is a full shape with a smaller face painted over it, so a translucent face lets
    // the border colour through.
    painter.RoundedRect(face, radius, Border);
    const float border = BorderWidth * unit;
    painter.RoundedRect(face.Inset(border), std::max(0.0f, radius - border), Face);
    return;
  }
  painter.RoundedRect(face, radius, Face);
}

void Image::Draw(Painter& painter) {
  const Rect rect = Box().ScreenRect();
  const float unit = Box().UnitScale() * Box().ScreenScale().y;
  const float amount = std::clamp(FillAmount, 0.0f, 1.0f);
  // Fills other than None return from inside the switch, so Pixels and Texture matter only to an
  // unfilled image.
  switch (Fill) {
    case FillMethod::None:
      break;
    case FillMethod::Horizontal: {
      Plate part = Look;
      // Keeps a short bar's ends round: 20 pixels at unit 2 allow a radius of 5 canvas units,
      // which Plate::Draw scales back to 10 pixels.
      part.Radius = std::min(Look.Radius, rect.Width * amount / unit * 0.5f);
      return part.Draw(painter, {rect.X, rect.Y, rect.Width * amount, rect.Height}, unit);
    }
    case FillMethod::Vertical: {
      const float height = rect.Height * amount;
      return Look.Draw(painter, {rect.X, rect.Y + rect.Height - height, rect.Width, height}, unit);
    }
    case FillMethod::Radial: {
      const float outer = std::min(rect.Width, rect.Height) * 0.5f;
      // A ring as thick as the radius or thicker also ends up as a pie.
      const float inner = RingWidth > 0.0f ? std::max(0.0f, outer - RingWidth * unit) : 0.0f;
      return painter.Arc(rect.Center(), inner, outer, 0.0f, 360.0f * amount, Look.Face);
    }
  }
  if (Pixels) return painter.Image(rect, Pixels, Uv, Look.Face);
  if (Texture.Source != TextureRef::Kind::None) return painter.Image(rect, Texture, Uv, Look.Face);
  Look.Draw(painter, rect, unit);
}

}  // namespace Gearvolt
