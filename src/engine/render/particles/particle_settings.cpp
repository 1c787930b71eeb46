/*
 * Binds the particle settings to their names in content. A range may come in as one number or as a
 * pair, but it goes out as a pair.
 */
#include "engine/render/particles/particle_settings.h"

#include "engine/assets/fields.h"

void RandomRange::Read(const FieldReader& reader) {
  // One number fills both components, so 3 becomes 3 to 3 and Pick has no spread, while [1, 3]
  // sets `least` to 1 and `most` to 3. The ends are taken as given, without sorting.
  const Vec2 ends = reader.IsNumber() ? Vec2(reader.AsFloat()) : reader.As<Vec2>();
  least = ends.x;
  most = ends.y;
}

void RandomRange::Write(FieldWriter writer) const {
  FieldCodec<Vec2>::Write({least, most}, writer);
}

void ParticleSettings::Describe(Fields& fields) {
  fields.Add("playOnEnable", playOnEnable);
  fields.Add("looping", looping);
  fields.Add("destroyWhenDone", destroyWhenDone);
  fields.Add("delay", delay);
  fields.Add("duration", duration);
  fields.Add("burst", burst);
  fields.Add("rate", rate);
  fields.Add("maxParticles", maxParticles);
  fields.Add("worldSpace", worldSpace);
  fields.Add("flat", flat);
  fields.Add("cone", cone);
  fields.Add("radius", radius);
  fields.Add("area", area);
  fields.Add("life", life);
  fields.Add("speed", speed);
  fields.Add("size", size);
  fields.Add("rotation", rotation);
  fields.Add("spin", spin);
  fields.Add("drag", drag);
  fields.Add("gravity", gravity);
  fields.Add("renderMode", renderMode);
  fields.Add("sprites", sprites);
  fields.Add("stretch", stretch);
  fields.Add("color", color);
  fields.Add("sizeOverLife", sizeOverLife);
  fields.Add("colorOverLife", colorOverLife);
  fields.Add("trail", trail);
}
