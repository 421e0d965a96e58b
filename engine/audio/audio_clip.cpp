/*
 * Hands the clip's name to a field visitor as its single field.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/field_visitor.h"

namespace engine {

void AudioClip::Visit(FieldVisitor& v) { v.Field("name", name_); }

}  // namespace engine
