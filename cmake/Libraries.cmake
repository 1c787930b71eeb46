# `common_libraries`: glm, nlohmann-json, fmt and stb, which serve every host.
add_library(common_libraries INTERFACE)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

if(EMSCRIPTEN)
  # The web compiler must not see the system's other headers, so it gets a folder of links.
  set(links ${PROJECT_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${links})
  foreach(library glm nlohmann fmt stb)
    file(CREATE_LINK /usr/include/${library} ${links}/${library} SYMBOLIC)
  endforeach()
  target_include_directories(common_libraries SYSTEM INTERFACE ${links})
  target_compile_definitions(common_libraries INTERFACE FMT_HEADER_ONLY)
else()
  find_package(fmt REQUIRED)
  find_package(Threads REQUIRED)
  target_link_libraries(common_libraries INTERFACE fmt::fmt Threads::Threads)
endif()
