/*
 * Registers the mask component, which declares no fields or logic itself.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/component_registry.h"

PARABOLA_REGISTER_COMPONENT(engine::RectMask2D)
