// Makes the logo and boot scenes and their popups known to the world.
#pragma once

namespace zorvane {

void RegisterBoot();

}  // namespace zorvane
