# Warnings, sanitizers, and the faster tools where they are installed.

# Records are initialised by naming only the members that matter.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# When it optimises, g++ 12 reports these two inside std::variant and std::string, where nothing is wrong.
add_compile_options("$<$<CONFIG:Release>:-Wno-maybe-uninitialized;-Wno-restrict>")

set(BOPPLET_SANITIZE "" CACHE STRING "Value for -fsanitize=")
if(BOPPLET_SANITIZE)
  add_compile_options(-fsanitize=${BOPPLET_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${BOPPLET_SANITIZE})
endif()

# For the code that runs in every frame of a whole-game test: unoptimised, the sanitizers slow it to a crawl.
function(optimise_under_sanitizers target)
  if(BOPPLET_SANITIZE)
    target_compile_options(${target} PRIVATE -O1 -Wno-maybe-uninitialized)
  endif()
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
