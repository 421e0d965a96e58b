/*
 * Registers MeshFilter, a component that only holds data, with the component registry.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/component_registry.h"

PARABOLA_REGISTER_COMPONENT(engine::MeshFilter)
