set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

if(EMSCRIPTEN)
  # This compiler has coroutines only in their experimental form.
  add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
  add_link_options(-fexceptions)
else()
  add_link_options(-fuse-ld=mold)
endif()

set(DRYFIRE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(DRYFIRE_SANITIZERS)
  add_compile_options(-fsanitize=${DRYFIRE_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${DRYFIRE_SANITIZERS})
endif()
