# Language level, warnings, sanitizers, and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Argument structs are filled by designated initialisers that name only what matters.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread)
include_directories(${PROJECT_SOURCE_DIR}/src)

if(PARLOUR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # Relocating the sanitizers' tables would take a second at the start of every test.
  add_link_options(-fsanitize=address,undefined -no-pie)
else()
  # At -O2 this compiler reports overlaps and overruns inside its own std::string that cannot happen.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the sloppiness lets it serve precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Debian's Python modules are seen only by Debian's own interpreter.
find_program(PARLOUR_PYTHON python3 HINTS /usr/bin REQUIRED)
