# What building the system's targets takes, in the order in which each part
# needs the one before: the options, the build settings and hardening that
# feed handle_build_options, the Windows runtime, the output layout and run
# path, and the functions that add targets. The project includes it, and so
# do the projects that the benchmarks generate, to build with the same
# settings.
include(HandleOptions)
include(HandleBuildSettings)
include(HandleHardening)
if(MINGW)
  include(HandleWindowsRuntime)
endif()
include(HandleOutputLayout)
include(HandleTargetHelpers)
