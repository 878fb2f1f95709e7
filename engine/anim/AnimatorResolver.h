#pragma once
// How an Animator built from a template finds its controller by resource
// path ("Animator/Unit"): controllers registered in code first, then the
// resolver the asset layer or the game installs.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace wh {

using AnimatorControllerResolver = std::function<std::shared_ptr<const AnimatorController>(const std::string& path)>;

/// Makes `path` name `controller` (null forgets it).
void RegisterAnimatorController(const std::string& path, std::shared_ptr<const AnimatorController> controller);
/// Installs the fallback used for paths not registered in code.
void SetAnimatorControllerResolver(AnimatorControllerResolver resolver);
/// The controller at `path`, or null.
std::shared_ptr<const AnimatorController> ResolveAnimatorController(const std::string& path);

} // namespace wh
