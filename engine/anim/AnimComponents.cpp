/*
 * Makes Animator available to the component registry under the name templates use.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace wh {

void RegisterAnimComponents() { ComponentRegistry::Register<Animator>("Animator"); }

} // namespace wh
