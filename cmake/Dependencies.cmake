# The libraries, all from the packages in tools/packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

# Headers that nearly every file reads are compiled once.
function(parlour_precompile name library)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt ${library})
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional> <random>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h>
    <google/protobuf/message.h> <google/protobuf/repeated_field.h> <google/protobuf/extension_set.h>
    <google/protobuf/generated_message_bases.h> <google/protobuf/unknown_field_set.h> ${ARGN})
endfunction()

parlour_precompile(pch protobuf::libprotobuf)
parlour_precompile(pch_tests GTest::gmock <gmock/gmock.h> <gtest/gtest.h>)
